// What a screen reader on Windows (Narrator, NVDA) reads of a program: a
// UI Automation client that answers commands on its standard input, one a
// line, so that a test can type into the program between two readings:
//   tree TITLE   the top-level window named TITLE and everything below it, in
//                the raw view (every element the program exposes), one line
//                each: depth, control type, name, whether it takes the
//                keyboard focus and whether it has it, tab-separated
//   focus        the focus changes UI Automation told of since the last
//                time, one line each: the element that took the focus, as a
//                line of tree without its depth
// Each answer ends with a line "end"; a window that is not there is an answer
// of one line "none". Texts are written as UTF-8.

#include <initguid.h>
#include <uiautomation.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string utf8(const wchar_t* text, int length) {
    if (length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

// A BSTR read from UI Automation, freed when it goes.
class Text {
public:
    ~Text() { SysFreeString(text_); }
    BSTR* out() { return &text_; }
    std::string utf8() const { return text_ ? ::utf8(text_, static_cast<int>(SysStringLen(text_))) : std::string(); }

private:
    BSTR text_ = nullptr;
};

// A COM interface pointer, released when it goes.
template <typename Interface>
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }
    Ref& operator=(Ref&& other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~Ref() {
        if (pointer_)
            pointer_->Release();
    }
    Interface** out() { return &pointer_; }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

const char* controlTypeName(CONTROLTYPEID type) {
    static const struct {
        CONTROLTYPEID id;
        const char* name;
    } names[] = {
        {UIA_ButtonControlTypeId, "button"},     {UIA_CheckBoxControlTypeId, "check box"},
        {UIA_ComboBoxControlTypeId, "combo box"}, {UIA_EditControlTypeId, "edit"},
        {UIA_GroupControlTypeId, "group"},        {UIA_HyperlinkControlTypeId, "hyperlink"},
        {UIA_ListControlTypeId, "list"},          {UIA_ListItemControlTypeId, "list item"},
        {UIA_PaneControlTypeId, "pane"},          {UIA_TabControlTypeId, "tab"},
        {UIA_TabItemControlTypeId, "tab item"},   {UIA_TextControlTypeId, "text"},
        {UIA_TitleBarControlTypeId, "title bar"}, {UIA_WindowControlTypeId, "window"},
        {UIA_ScrollBarControlTypeId, "scroll bar"}, {UIA_MenuBarControlTypeId, "menu bar"},
        {UIA_ImageControlTypeId, "image"},        {UIA_CustomControlTypeId, "custom"},
    };
    for (const auto& entry : names)
        if (entry.id == type)
            return entry.name;
    return "other";
}

// The properties a screen reader reads of each element, fetched at once
// into UI Automation's cache, as screen readers do.
const PROPERTYID kRead[] = {UIA_ControlTypePropertyId, UIA_NamePropertyId, UIA_IsKeyboardFocusablePropertyId,
                            UIA_HasKeyboardFocusPropertyId};

IUIAutomationCacheRequest* readRequest(IUIAutomation* automation) {
    IUIAutomationCacheRequest* request = nullptr;
    if (FAILED(automation->CreateCacheRequest(&request)))
        return nullptr;
    for (PROPERTYID id : kRead)
        request->AddProperty(id);
    return request;
}

IUIAutomationCacheRequest* gRequest = nullptr;

std::string describe(IUIAutomationElement* live) {
    Ref<IUIAutomationElement> element;
    if (FAILED(live->BuildUpdatedCache(gRequest, element.out())) || !element)
        return "unreadable";
    CONTROLTYPEID type = 0;
    Text name;
    BOOL focusable = FALSE, focused = FALSE;
    element->get_CachedControlType(&type);
    element->get_CachedName(name.out());
    element->get_CachedIsKeyboardFocusable(&focusable);
    element->get_CachedHasKeyboardFocus(&focused);
    return std::string(controlTypeName(type)) + '\t' + name.utf8() + '\t' +
           (focusable ? "focusable" : "-") + '\t' + (focused ? "focused" : "-");
}

// The focus changes UI Automation tells of, kept until they are asked for.
class FocusEvents : public IUIAutomationFocusChangedEventHandler {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }  // lives as long as main
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override {
        const std::string line = describe(sender);
        std::lock_guard<std::mutex> lock(mutex_);
        heard_.push_back(line);
        return S_OK;
    }
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::move(heard_);
    }

private:
    std::atomic<ULONG> references_{1};
    std::mutex mutex_;
    std::vector<std::string> heard_;
};

class Reader {
public:
    explicit Reader(IUIAutomation* automation) : automation_(automation) {
        Ref<IUIAutomationCondition> everything;
        if (SUCCEEDED(automation_->get_RawViewCondition(everything.out())) && everything)
            automation_->CreateTreeWalker(everything.get(), walker_.out());
    }

    bool canWalk() const { return static_cast<bool>(walker_); }

    void tree(const std::string& title) {
        Ref<IUIAutomationElement> window = topLevel(title);
        if (!window) {
            std::cout << "none\n";
            return;
        }
        walk(window.get(), 0);
        std::cout << "end\n";
    }

    static void focus(FocusEvents& events) {
        for (const std::string& line : events.take())
            std::cout << line << '\n';
        std::cout << "end\n";
    }

private:
    // As a screen reader starts from the window in front: by its window handle.
    Ref<IUIAutomationElement> topLevel(const std::string& title) {
        Ref<IUIAutomationElement> window;
        const int length = MultiByteToWideChar(CP_UTF8, 0, title.data(), static_cast<int>(title.size()), nullptr, 0);
        std::wstring name(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, title.data(), static_cast<int>(title.size()), name.data(), length);
        if (HWND handle = FindWindowW(nullptr, name.c_str()))
            automation_->ElementFromHandle(handle, window.out());
        return window;
    }

    void walk(IUIAutomationElement* element, int depth) {
        std::cout << depth << '\t' << describe(element) << '\n';
        Ref<IUIAutomationElement> child;
        walker_->GetFirstChildElement(element, child.out());
        while (child) {
            walk(child.get(), depth + 1);
            Ref<IUIAutomationElement> next;
            walker_->GetNextSiblingElement(child.get(), next.out());
            child = std::move(next);
        }
    }

    IUIAutomation* automation_;
    Ref<IUIAutomationTreeWalker> walker_;
};

}  // namespace

int main() {
    // Events come on UI Automation's own threads.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return 1;
    Ref<IUIAutomation> automation;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                reinterpret_cast<void**>(automation.out())))) {
        std::fputs("UI Automation is not there\n", stderr);
        return 1;
    }
    gRequest = readRequest(automation.get());
    FocusEvents events;
    automation->AddFocusChangedEventHandler(nullptr, &events);
    Reader reader(automation.get());
    if (!reader.canWalk()) {
        std::fputs("UI Automation gives no tree walker\n", stderr);
        return 1;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("tree ", 0) == 0)
            reader.tree(line.substr(5));
        else if (line == "focus")
            Reader::focus(events);
        else
            std::cout << "unknown command\nend\n";
        std::cout.flush();
    }
    automation->RemoveAllEventHandlers();
    CoUninitialize();
    return 0;
}
