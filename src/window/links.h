#pragma once
// The web pages the window links to, in one place. A click on a link label
// opens the address kept with it; the captions are the form's.

namespace tavrelo {

struct Link {
    const char* label;    // object name of the link label
    const char* address;  // what a click opens
};

inline constexpr Link links[] = {
    {"lblAbout", "https://www.tavrelo.example/calculator/"},
    {"lblHomepage", "https://www.tavrelo.example/"},
    {"Label2", "https://www.facebook.com/tavrelo"},
    {"Label3", "https://plus.google.com/+Tavrelo"},
    {"Label4", "https://twitter.com/tavrelo"},
    {"Label5", "https://www.tavrelo.example/converter/"},
};

}  // namespace tavrelo
