/*
 * Tag ids that MyTag::Get turns into names, numbered from zero.
 */
#pragma once

enum class TagID { Player = 0, Enemy = 1, Food = 2, Bullet = 3, Default = 4, Untagged = 5, Pet = 6 };
