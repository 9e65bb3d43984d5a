#pragma once
// A property setter's first step: takes the value and says whether it changed, so the setter
// knows to redraw and signal.

template <typename T>
bool assignValue(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
