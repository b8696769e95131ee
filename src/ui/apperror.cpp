#include "ui/apperror.h"

#include "ui/apptitle.h"
#include "ui/dialogs.h"

void Guarded(const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return;
    } catch (const Exception& failure) {
        message = failure.Message();
    } catch (...) {
        // Not one of the platform's exceptions: shown with an empty message.
    }
    Dialogs().ShowErrorBox(ApplicationTitle(), ErrorBoxText(message));
}
