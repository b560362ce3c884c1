#pragma once
// The abstract choice dialog of the touch combo boxes: shows the texts and answers through
// one of the two callbacks.

#include <QStringList>

#include <functional>

using TOnConfirmar = std::function<void(int Index)>;
using TOnCancelar = std::function<void()>;

class T_DialogBaseClass {
public:
    virtual ~T_DialogBaseClass() = default;
    // Either callback may be empty.
    virtual void ShowDialog(const QStringList &pItens, TOnConfirmar pOnConfirmar, TOnCancelar pOnCancelar)
        = 0;
};
