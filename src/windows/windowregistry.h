// The analysis windows the menus open, one row each: the menu it stands in, its command's caption
// (Russian, marked for translation in the context "WindowRegistry"), shortcut and tip, how it is
// made from the shared document of the user's entries, and the guides' pictures of it. The main
// window's menus, the program that makes the guides' pictures and the tests read the rows, so a
// new window is its own files and one row here.
#pragma once

#include "analysis/userinput.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class QWidget;

// The menus after "Сохранить картинку" that open analysis windows.
enum class TWindowMenu { Analysis, Export, Help };

// One picture of a window for the guides: the file's name, the window's size, and what is
// chosen in the window before it is taken (nothing when the row's document is all it needs).
struct TGuidePicture {
    const char* File;
    QSize Size;
    std::function<void(QWidget&)> Pose;
};

struct TWindowEntry {
    TWindowMenu Menu;
    const char* Caption; // with the mnemonic's "&"
    const char* Shortcut;
    const char* Tip;
    // Makes the window showing and editing the document.
    std::function<std::unique_ptr<QWidget>(std::shared_ptr<TUserInput>)> Make;
    std::type_index Type; // the class Make makes
    std::vector<TGuidePicture> Pictures;
};

// Every analysis window, in the order of the menus.
const std::vector<TWindowEntry>& AnalysisWindows();

// The row of the window class, or null.
const TWindowEntry* FindWindowEntry(std::type_index type);

// The caption and tip in the program's language.
QString WindowCaption(const TWindowEntry& entry);
QString WindowTip(const TWindowEntry& entry);
