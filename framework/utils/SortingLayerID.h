/*
 * Sorting layer ids that MySortingLayer::Get looks up, numbered from zero.
 */
#pragma once

enum class SortingLayerID { Slot = 0, Character = 1, UI = 2, Foreground = 3, BackGround = 4, Defaut = 5 };
