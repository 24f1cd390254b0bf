#pragma once

#include <span>

// The values of an enumeration, for code that walks them all. C++ cannot list an enumeration's
// members, so an enumeration that is walked declares its list once, next to its definition:
//     template <> struct EnumValueList<MyEnum> { static std::span<const MyEnum> Get(); };
// Walking one that declares none does not compile.
template <class T> struct EnumValueList;
