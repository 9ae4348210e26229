#pragma once
/// Everything of the interface kit at once, for scene builders.

#include "widgets/badge.h"
#include "widgets/bubble.h"
#include "widgets/card.h"
#include "widgets/coin_counter.h"
#include "widgets/modal.h"
#include "widgets/panel.h"
#include "widgets/parts.h"
#include "widgets/pill_button.h"
#include "widgets/press_feedback.h"
#include "widgets/round_button.h"
#include "widgets/scroll_list.h"
#include "widgets/slider.h"
#include "widgets/tab_bar.h"
#include "widgets/theme.h"
#include "widgets/toggle.h"
