#pragma once

#include "dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// Dialogs that answer from a script and remember what they were asked.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<std::optional<TColor>> colourAnswers;  // nothing: the dialog is cancelled
    std::vector<TColor> colourDialogOpenedOn;
    std::vector<ColourQuestion> colourQuestions;
    std::deque<std::optional<QString>> openAnswers;  // nothing: the dialog is cancelled
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<Answer> confirmAnswers;  // nothing scripted: the box is put away
    std::deque<Answer> yesNoCancelAnswers;  // nothing scripted: the box is cancelled
    std::vector<QString> questions;
    std::vector<QString> messages;
    std::vector<QString> errors;
    std::vector<QUrl> openedUrls;
    std::vector<QString> fileDialogsStartedAt;

    std::optional<TColor> PickColour(QWidget*, TColor current, const ColourQuestion& question) override
    {
        colourDialogOpenedOn.push_back(current);
        colourQuestions.push_back(question);
        if (colourAnswers.empty()) {
            ADD_FAILURE() << "the colour dialog opened without a scripted answer";
            return std::nullopt;
        }
        const std::optional<TColor> answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    }
    std::optional<QString> OpenFileName(QWidget*) override { return Next(openAnswers, "open"); }
    std::optional<QString> SaveFileName(QWidget*) override { return Next(saveAnswers, "save"); }
    void StartFileDialogsAt(const QString& path) override { fileDialogsStartedAt.push_back(path); }
    void Message(QWidget*, const QString& text) override { messages.push_back(text); }
    Answer Confirm(QWidget*, const QString& text) override
    {
        questions.push_back(text);
        return Next(confirmAnswers, text);
    }
    // The replace question as any other: the scripted save dialog never asks.
    Answer ConfirmReplace(QWidget* parent, const QString& text, const QString&) override { return Confirm(parent, text); }
    Answer YesNoCancel(QWidget*, const QString& text) override
    {
        questions.push_back(text);
        return Next(yesNoCancelAnswers, text);
    }
    void Error(QWidget*, const QString& text) override { errors.push_back(text); }
    void OpenUrl(const QUrl& url) override { openedUrls.push_back(url); }

private:
    // The next scripted answer. A dialog opened without one is a failure, answered as if cancelled.
    template <typename Answer>
    static Answer Next(std::deque<Answer>& answers, const QString& what)
    {
        Answer answer{};
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << what.toStdString();
        } else {
            answer = answers.front();
            answers.pop_front();
        }
        return answer;
    }
};
