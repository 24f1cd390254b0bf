/*
 * Layer ids that MyLayer::Get turns into names, numbered from zero.
 */
#pragma once

enum class LayerID { Slot = 0, Character = 1 };
