#pragma once

class QToolButton;
class QWidget;

// The arrow "뒤로" of a page pushed over the shell: it takes the page off its page stack.
QToolButton *makeBackButton(QWidget *page);
