#pragma once
// The base of the row layouts of the dataset panel grid: a component owned by the form whose
// rows it builds, with the helpers its descendants build and fill rows with. Every control it
// makes is owned by that form, which frees them, and carries its parent's Tag, so a click
// anywhere on a row tells which record it shows.

#include "core/TNotifyEvent.h"
#include "data/dataset/TDataSetTypes.h"
#include "widgets/TPNAlinhamento.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <optional>

class QWidget;
class TField;
class TPNForm;
class TPNLabel;
class TPNPanel;

// The click handler a row layout gives every panel and label of a row.
using TAbsClickEvent = TNotifyEvent;

class T_GridLayoutDinamico : public QObject {
    Q_OBJECT
public:
    explicit T_GridLayoutDinamico(QObject *AOwner);

    // A transparent label in the theme's background colour; without a font, Tahoma 16 pixels
    // high, no style.
    TPNLabel *CriarLabel(QWidget *pPanel, const QString &pNome, int pTop, int pLeft, int pWidth, int pHeight,
        const TAbsClickEvent &pOnClick, const std::optional<QFont> &pFonte = std::nullopt);
    // A panel with its own background in the theme's background colour, aligned before it is
    // placed and sized.
    TPNPanel *CriarPanel(QWidget *pParent, const QString &pNome, int pTop, int pLeft, int pWidth, int pHeight,
        TAlign pAlign, const TAbsClickEvent &pOnClick);
    // The text and Tag of the owner form's label of that name. TExceptionErroInterno when the
    // form has none: a row would silently keep another record's text.
    void SetLabelValor(const QString &pNome, const QString &pTexto, int pTag);
    // The field's value as text of kind pTipo, whatever the field's own kind: texts trimmed,
    // whole numbers plainly, "Sim"/"Não", decimals ",0.00", dates "dd/mm/yyyy", times
    // "hh:mm:ss", both "dd/mm/yyyy hh:mm:ss"; a null (or zero) date or time gives "".
    static QString FormatarCampo(const TField *pCampo, TFieldType pTipo);

protected:
    // The owner form; nullptr when the owner is not a form.
    TPNForm *FormDono() const;

private:
    TPNForm *FormObrigatorio() const;
};
