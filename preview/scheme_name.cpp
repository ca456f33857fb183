/*
 * Judges a typed scheme name: one refused by IsAcceptableSchemeName gets the fixed refusal,
 * otherwise its windows-1251 bytes are returned, or a message naming the misfit.
 */
#include "scheme_name.h"

#include "capture_scheme.h"
#include "windows1251_encoding.h"

#include <utility>

namespace {

std::string MisfitMessage(std::string_view misfit)
{
    return "Имя палитры нельзя записать: знака «" + std::string(misfit)
        + "» нет в кодировке windows-1251, в которой телефон читает имя. Замените этот знак.";
}

}  // namespace

SchemeNameVerdict JudgeSchemeName(std::string_view name)
{
    if (!IsAcceptableSchemeName(name))
        return {{}, "Неправельное имя!"};
    Windows1251Text encoded = EncodeWindows1251(name);
    // A misfit returns no bytes, only the refusal.
    if (!encoded.misfit.empty())
        return {{}, MisfitMessage(encoded.misfit)};
    return {std::move(encoded.bytes), {}};
}
