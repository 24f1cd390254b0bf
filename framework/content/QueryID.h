#pragma once

// The query buckets of pooled live content; Max is the number of buckets.
enum class QueryID { None = -1, AllEnemy = 0, Enemy = 1, Player = 2, AllCharacter = 3, Max = 4 };
