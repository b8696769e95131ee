#include "mainwindow/windowextras.h"

#include "mainwindow/exportcommands.h"
#include "mainwindow/extrashost.h"
#include "mainwindow/extrawindows.h"
#include "mainwindow/setcommands.h"
#include "ui/apperror.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("TWindowExtras", text);
}

} // namespace

TWindowExtras::TWindowExtras(QMenuBar& bar, IExtrasHost& host)
    : host_(host), input_(std::make_shared<TUserInput>()),
      windows_(std::make_unique<TExtraWindows>(nullptr, host, input_)),
      sets_(std::make_unique<TSetCommands>(nullptr, host, *input_)),
      exports_(std::make_unique<TExportCommands>(nullptr, host, *input_)) {
    // Each menu and command has its mnemonic (Alt with the underlined letter) and the commands
    // used most their shortcuts; "Сохранить картинку" stays as laid out, without either.
    QMenu* analysis = bar.addMenu(Text(QT_TRANSLATE_NOOP("TWindowExtras", "&Анализ")));
    windows_->AddWindows(*analysis, TWindowMenu::Analysis);

    QMenu* exports = bar.addMenu(Text(QT_TRANSLATE_NOOP("TWindowExtras", "&Экспорт")));
    windows_->AddWindows(*exports, TWindowMenu::Export);
    exports_->AddTo(*exports);
    exports->setToolTipsVisible(true);
    analysis->setToolTipsVisible(true);

    QMenu* sets = bar.addMenu(Text(QT_TRANSLATE_NOOP("TWindowExtras", "&Размеры")));
    sets_->AddTo(*sets);
    sets->addSeparator();
    windows_->AddDesignDialogs(*sets);

    // The windows follow the fields as they are typed: a short pause after the last change,
    // and only once the texts read (a half-typed number leaves them as they were). The main
    // window's picture and status line wait for a step as before.
    typing_.setSingleShot(true);
    typing_.setInterval(TypingPauseMs);
    connect(&typing_, &QTimer::timeout, this, [this] { Guarded([this] { FollowTyped(); }); });
    host_.WatchFieldEdits(typing_, [this] { typing_.start(); });

    QMenu* help = bar.addMenu(Text(QT_TRANSLATE_NOOP("TWindowExtras", "С&правка")));
    windows_->AddWindows(*help, TWindowMenu::Help);
    AddLanguageMenu(*help);
    windows_->AddAbout(*help);

    FollowFields(host_, *input_);
}

TWindowExtras::~TWindowExtras() = default;

void TWindowExtras::FollowTyped() {
    // Not yet a text that reads leaves the windows as they were.
    input_->SetTextsIfRead(FieldTexts(host_), host_.DecimalSeparator());
}

void TWindowExtras::StepSolved(double crankAngle) {
    const TUserInput::TBatch batch(*input_);
    FollowFields(host_, *input_);
    input_->SetStepAngle(crankAngle);
}

void TWindowExtras::CloseWindows() {
    windows_->CloseWindows();
}
