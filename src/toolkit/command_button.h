#pragma once
#include <string>

#include "toolkit/control.h"

namespace tk {

/// A push button (also the small plus and minus buttons beside numeric boxes).
class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, std::string caption)
        : Control(form, std::move(name), true), m_caption(std::move(caption)) {}

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);

    std::function<void()> Click;
    /// What the view calls when the user pressed the button.
    void userClicks() { if (enabled() && Click) Click(); }

    /// A plus or minus button names the box it steps, so that it can be announced as "Increase
    /// Desired FOV" rather than as its sign.
    void setSteps(const Control* box, bool up) {
        m_stepsBox = box;
        m_stepsUp = up;
    }
    const Control* stepsBox() const { return m_stepsBox; }
    bool stepsUp() const { return m_stepsUp; }

private:
    std::string m_caption;
    const Control* m_stepsBox = nullptr;
    bool m_stepsUp = false;
};

/// A label: caption and colours; clickable where a page gives it a handler.
class Label : public Control {
public:
    Label(Form& form, std::string name, std::string caption = {})
        : Control(form, std::move(name), false), m_caption(std::move(caption)) {}

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    Color foreColor() const { return m_foreColor; }
    void setForeColor(Color c);

    std::function<void()> Click;
    void userClicks() { if (Click) Click(); }

private:
    std::string m_caption;
    Color m_foreColor = DefaultColor;
};

} // namespace tk
