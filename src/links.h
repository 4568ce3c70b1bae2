#pragma once
// The web pages the window links to, in one place. A click on a link label
// opens the address kept with it; where a row gives a caption, the label shows
// it (the vendor's address written out, the companion product's name).

namespace tavrelo {

struct Link {
    const char* label;    // object name of the link label
    const char* address;  // what a click opens
    const char* caption;  // nullptr: the label keeps its caption from the form
};

inline constexpr Link links[] = {
    {"lblAbout", "https://www.tavrelo.example/calculator/", nullptr},
    {"lblHomepage", "https://www.tavrelo.example/", "www.tavrelo.example"},
    {"Label2", "https://www.facebook.com/tavrelo", nullptr},
    {"Label3", "https://plus.google.com/+Tavrelo", nullptr},
    {"Label4", "https://twitter.com/tavrelo", nullptr},
    {"Label5", "https://www.tavrelo.example/converter/", "Tavrelo Converter - Таврело Конвертер"},
};

}  // namespace tavrelo
