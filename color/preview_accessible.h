#pragma once

class PreviewView;
struct PreviewElement;

// Screen readers see the drawn preview through these interfaces: each screen and `other` a group
// named by its hint or caption, a screen with its place among the six, each element that takes a click a button with the "Press" action.
// Installed by the first preview view.
void InstallPreviewAccessibility();

// The keyboard is on the element now.
void AnnouncePreviewFocus(PreviewView& view, const PreviewElement& element);
