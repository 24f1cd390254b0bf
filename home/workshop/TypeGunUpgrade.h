#pragma once

// The workshop's tabs.
enum class TypeGunUpgrade : int {
    SungChinh = 0,
    SungPhu = 1,
};
