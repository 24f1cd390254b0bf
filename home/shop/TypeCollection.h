#pragma once

// The collection's tabs.
enum class TypeCollection : int {
    SungChinh = 0,
    SungPhu = 1,
};
