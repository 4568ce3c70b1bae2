#pragma once
// The web page each link label of the window opens, as the tests expect it.

struct ExpectedLink {
    const char* label;    // object name of the link label
    const char* address;  // what a click opens
};

inline constexpr ExpectedLink expectedLinks[] = {
    {"lblAbout", "https://www.tavrelo.example/calculator/"},
    {"lblHomepage", "https://www.tavrelo.example/"},
    {"Label2", "https://www.facebook.com/tavrelo"},
    {"Label3", "https://plus.google.com/+Tavrelo"},
    {"Label4", "https://twitter.com/tavrelo"},
    {"Label5", "https://www.tavrelo.example/converter/"},
};
