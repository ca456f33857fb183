#pragma once

class ReadablePreview;
struct PreviewElement;

// Screen readers see the drawn preview through these interfaces: each screen and `other` a group
// named by its hint or caption, a screen with its place among the six, each element that takes a click a button with the "Press" action.
// Installed by the first preview drawn: the widget that draws it must be a ReadablePreview.
void InstallPreviewAccessibility();

// The keyboard is on the element now.
void AnnouncePreviewFocus(ReadablePreview& preview, const PreviewElement& element);
