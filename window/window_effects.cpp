// The window's translucency and its stacking above other windows.

#include <QCheckBox>
#include <QWindow>
#include <algorithm>

#include "window/form1.h"
#include "window/native_window.h"

namespace horlo {

void Form1::ApplyOpacity()
{
    // Qt writes _NET_WM_WINDOW_OPACITY on X11, which compositing window
    // managers honour; before the window exists it keeps the value for it.
    setWindowOpacity(std::clamp<int>(AlphaDu, 0, 255) / 255.0);
    native_->Flush();
}

void Form1::StepOpacity()
{
    if (AlphaDu <= 50)
        AlphaDu = 240;
    AlphaDu = static_cast<std::int16_t>(AlphaDu - 50);
    ApplyOpacity();
}

void Form1::ApplyStacking()
{
    const bool onTop = Check1->isChecked();
    // On a shown window the QWindow's flag changes _NET_WM_STATE_ABOVE in
    // place; the widget's own flag setter would re-create the window, with
    // a new id and the focus lost. So the widget's flag is used only before
    // the native window exists.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, onTop);
        if (onTop && isVisible())
            raise();
    } else {
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
    native_->Flush();
}

}  // namespace horlo
