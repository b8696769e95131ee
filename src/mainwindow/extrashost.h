// What the menus after "Сохранить картинку" see of the main window: the texts of its fields and
// of the interval field, the state of CB1, its picture and the picture area's size. They read and
// fill the window only through this, as the step does through its host; TExtrasHost is the
// window's side, given the controls.
#pragma once

#include "core/fpu.h"
#include "model/step.h"

#include <QSize>

#include <array>
#include <functional>
#include <string>

class QObject;
class TCheckBox;
class TEdit;
class TImage;
class TOffscreenPicture;
class TUserInput;

class IExtrasHost {
public:
    virtual std::string FieldText(TRichagField field) const = 0;
    virtual void SetFieldText(TRichagField field, const std::string& text) = 0;
    // The interval field (Edit1), milliseconds between the timer's steps.
    virtual std::string IntervalText() const = 0;
    virtual void SetIntervalText(const std::string& text) = 0;
    // CB1: checked, each step starts on a clean picture.
    virtual bool Clear() const = 0;
    virtual void SetClear(bool checked) = 0;
    // The off-screen picture, or null while there is none; the size of the area showing it.
    virtual const TOffscreenPicture* Picture() const = 0;
    virtual QSize PictureSize() const = 0;
    virtual char DecimalSeparator() const = 0;
    // Calls `edited` whenever the user edits a field's text (not when the program sets it), for
    // as long as `context` lives.
    virtual void WatchFieldEdits(const QObject& context, std::function<void()> edited) = 0;

protected:
    ~IExtrasHost() = default;
};

// The texts of the thirteen fields.
TRichagTexts FieldTexts(const IExtrasHost& host);
// The document takes the fields' texts.
void FollowFields(const IExtrasHost& host, TUserInput& input);
// The interval field's value; a text that is no number is named by the field's caption.
Extended IntervalValue(const IExtrasHost& host);

// The window's controls the extras read and fill.
struct TExtrasControls {
    std::array<TEdit*, RichagFieldCount> Fields{};
    TEdit* Interval = nullptr;  // Edit1
    TCheckBox* Clear = nullptr; // CB1
    TImage* PictureArea = nullptr;
    // The off-screen picture, or null while there is none.
    std::function<const TOffscreenPicture*()> Picture;
    char DecimalSeparator = '.';
};

class TExtrasHost : public IExtrasHost {
public:
    explicit TExtrasHost(const TExtrasControls& controls) : controls_(controls) {}

    std::string FieldText(TRichagField field) const override;
    void SetFieldText(TRichagField field, const std::string& text) override;
    std::string IntervalText() const override;
    void SetIntervalText(const std::string& text) override;
    bool Clear() const override;
    void SetClear(bool checked) override;
    const TOffscreenPicture* Picture() const override;
    QSize PictureSize() const override;
    char DecimalSeparator() const override;
    void WatchFieldEdits(const QObject& context, std::function<void()> edited) override;

private:
    TExtrasControls controls_;
};
