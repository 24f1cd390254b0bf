/*
 * Separates music from other sounds for group mute and volume.
 */
#pragma once

enum class TypeAudio { Music = 0, Sound = 1 };
