#pragma once
// The most characters a multi-line text box holds, as QLineEdit::setMaxLength does for one line:
// of what comes in past the limit, typed, pasted, dropped or set by code, the end is cut, so a
// key typed at the limit adds nothing and a paste keeps what fits. A limit of 0 or less lifts it.

class QPlainTextEdit;

void LimitarTexto(QPlainTextEdit &pMemo, int pMaximo);
// 0 for a box without a limit.
int LimiteTexto(const QPlainTextEdit &pMemo);
