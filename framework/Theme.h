/*
 * The themes a scene can have; ThemeItems ties objects to one.
 */
#pragma once

enum class Theme : int {
    Normal = 0,
    Noel = 1,
};
