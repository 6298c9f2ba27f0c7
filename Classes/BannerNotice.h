#pragma once
// The banner notice from the Java side: a text holding a decimal number n. Its leading integer v
// (white space skipped, an optional sign, digits up to the first other character; no digits give 0;
// beyond the 32-bit range it saturates) becomes the banner request v - 1, which the running scene's
// per-frame hook animates to. Called from whatever thread the Java side uses; the value and its
// pending flag go through the one-lock hand-off of GameGlobals. A null text counts as empty.
//
//   zumiko::receiveBannerNotice("91");   // logs "91 View Scale", ScalePixels 90, IsScaleWithAnimation raised
namespace zumiko {

// The leading decimal integer of text, saturated to the int range; 0 for null or no digits.
int leadingInteger(const char* text);
void receiveBannerNotice(const char* text);

}  // namespace zumiko
