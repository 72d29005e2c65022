// A stream locale whose text is UTF-8, on every platform the tests run on.
#pragma once

#include <codecvt>
#include <locale>

namespace testlocale {

inline const std::locale& Utf8() {
#ifdef _WIN32
    // MinGW's standard library knows no named locales: the classic one with a UTF-8 converter.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    static const std::locale locale(std::locale::classic(), new std::codecvt_utf8_utf16<wchar_t>);
#pragma GCC diagnostic pop
#else
    static const std::locale locale("C.UTF-8");
#endif
    return locale;
}

}  // namespace testlocale
