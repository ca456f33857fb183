/*
 * A Dialogs for tests: the colour dialog replays answers from a queue and records the colours it
 * opened on, errors and URLs are recorded, and every other dialog fails the test.
 */
#pragma once

#include "dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// Dialogs that answer from a script and remember what they were asked.
class ScriptedDialogs : public Dialogs {
public:
    // Answers are taken from the front, one per opening.
    std::deque<std::optional<TColor>> colourAnswers;  // nothing: the dialog is cancelled
    std::vector<TColor> colourDialogOpenedOn;
    std::vector<QString> errors;
    std::vector<QUrl> openedUrls;

    std::optional<TColor> PickColour(QWidget*, TColor current) override
    {
        colourDialogOpenedOn.push_back(current);
        if (colourAnswers.empty()) {
            // An unscripted opening fails the test but goes on as a cancel, so the test can still
            // finish.
            ADD_FAILURE() << "the colour dialog opened without a scripted answer";
            return std::nullopt;
        }
        const std::optional<TColor> answer = colourAnswers.front();
        colourAnswers.pop_front();
        return answer;
    }
    std::optional<QString> OpenFileName(QWidget*) override { return Unexpected("open"); }
    std::optional<QString> SaveFileName(QWidget*) override { return Unexpected("save"); }
    void Message(QWidget*, const QString& text) override { Unexpected(text); }
    // Unexpected always returns nullopt, so this answers false.
    bool Confirm(QWidget*, const QString& text) override { return Unexpected(text).has_value(); }
    void Error(QWidget*, const QString& text) override { errors.push_back(text); }
    void OpenUrl(const QUrl& url) override { openedUrls.push_back(url); }

private:
    static std::optional<QString> Unexpected(const QString& what)
    {
        ADD_FAILURE() << "unexpected dialog: " << what.toStdString();
        return std::nullopt;
    }
};
