#pragma once

// The four modes a player can pick on the home face.
enum class NameMode : int { CampaignMode = 0, EndlessMode = 1, CollectionMode = 2, BossMode = 3 };
