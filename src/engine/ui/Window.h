#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Props.h"
#include "engine/ui/WindowMsg.h"

namespace Engine {

class WindowManager;

// A screen of the interface: a behaviour on the root of its template, made by the window
// manager from the registry. The window's own fields (PropNode, PropElement, PropClick
// declared in the window class) and its props record (GetProps) are bound to the template
// when it loads; then Init runs once.
//
// Open and Close are the framework's slots: a window may override them (to slide in, to slide
// out first) and calls the base version to be shown or hidden. Declare every element the
// window uses as a field, so that the template check finds a missing or wrong one.
//
// A window is open from the base Open until the base Close. One that slides out first stays
// open all through its slide-out and is closing meanwhile: the manager's Close marks it so,
// and so does a window whose own button starts the slide-out.
class Window : public Behaviour, public Props {
public:
    int Id() const { return id_; }
    const std::string& ResourcePath() const { return path_; }
    bool IsOpen() const { return open_; }
    // Open, with its close begun and the base Close still to come.
    bool IsClosing() const { return open_ && closing_; }
    Node& Root() const { return GetNode(); }
    WindowManager* Manager() const { return manager_; }

    virtual Props* GetProps() { return nullptr; }
    // Binds the window's own fields and its props record below `root`, adding each fault.
    void BindFields(Node& root, std::vector<std::string>& errors);
    void CommitProps();

    // Once, after the template has loaded and the fields are bound.
    virtual void Init() {}
    // The base version marks the window open (and no longer closing) and shows it.
    virtual void Open(const WindowMsgPtr& msg);
    // The base version marks it closed and hides it; the manager then says it has closed.
    virtual void Close();
    // A message sent to the open window by id.
    virtual void OnMessage(const WindowMsgPtr& msg) {}
    // Destroys the window and its template; the manager forgets it (Show loads it again).
    void DestroyWindow();

protected:
    // For a close that starts before the manager's Close is called, or one called off.
    void SetClosing(bool closing) { closing_ = closing; }

private:
    friend class WindowManager;
    int id_ = 0;
    std::string path_;
    bool open_ = false;
    bool closing_ = false;
    WindowManager* manager_ = nullptr;
};

}  // namespace Engine
