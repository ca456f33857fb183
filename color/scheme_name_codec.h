#pragma once

#include <QString>

#include <string>

// A scheme name as the handsets read it: windows-1251, one byte a character.
struct EncodedSchemeName {
    std::string bytes;
    QString misfit;  // the first character windows-1251 has no byte for; empty when the name fits
};

EncodedSchemeName EncodeSchemeName(const QString& name);
