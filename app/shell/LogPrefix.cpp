/*
 * Shortens a signature by cutting the lambda suffix, the parameters and the return type.
 */
#include "app/shell/LogPrefix.h"

std::string shortFunctionName(const std::string& signature)
{
    std::string name = signature;
    const auto lambda = name.find("::<lambda");
    if (lambda != std::string::npos)
        name.erase(lambda);
    // Cut before the space search, since parameter lists contain spaces.
    const auto paren = name.find('(');
    if (paren != std::string::npos)
        name.erase(paren);
    const auto space = name.rfind(' ');
    if (space != std::string::npos)
        name.erase(0, space + 1);
    return name;
}
