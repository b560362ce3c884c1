#include "ui_vcl/links/T_EmptyComboboxLabel.h"

#include "data/TBase.h"
#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

namespace {

constexpr int kTagBorracha = -704;

} // namespace

T_EmptyComboboxLabel::T_EmptyComboboxLabel(QWidget *AOwner)
    : TPNLabel(AOwner)
{
    OnClick = [this](QObject *) { Limpar(); };
}

void T_EmptyComboboxLabel::SetComboBox(TPNComboBox *pComboBox)
{
    if (FComboBox)
        FComboBox->removeEventFilter(this);
    FComboBox = pComboBox;
    if (pComboBox)
        pComboBox->installEventFilter(this);
}

void T_EmptyComboboxLabel::Limpar()
{
    const TPNFieldDataLink *dados = FComboBox ? TPNFieldDataLink::De(FComboBox) : nullptr;
    TDataSet *dataSet = dados ? dados->DataSet() : nullptr;
    if (!dataSet)
        return;
    auto *dono = qobject_cast<TBase *>(dataSet->parent());
    if (qobject_cast<TBaseConsulta *>(dono))
        return;
    try {
        auto *registro = qobject_cast<TBaseSistema *>(dono);
        if (FComboBox->isEnabled() && dataSet->State() != dsInsert && dataSet->State() != dsEdit && registro)
            registro->Editar();
        if (registro) {
            if (TField *campo = registro->Campo(dados->FieldName()))
                campo->Clear();
        } else if (dono) {
            dataSet->FieldByName(dados->FieldName()).Clear();
        }
    } catch (const std::exception &) {
        // An optional field that cannot be emptied now stays as it is.
    }
}

void T_EmptyComboboxLabel::ComboBoxEnabled(QObject *)
{
    if (FComboBox)
        setEnabled(FComboBox->isEnabled());
}

bool T_EmptyComboboxLabel::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FComboBox && pEvento->type() == QEvent::EnabledChange)
        ComboBoxEnabled(pObjeto);
    return TPNLabel::eventFilter(pObjeto, pEvento);
}

QObject *CriarBorracha(QWidget *pComboBox)
{
    auto *combo = qobject_cast<TPNComboBox *>(pComboBox);
    if (!combo)
        return nullptr;
    auto *borracha = new T_EmptyComboboxLabel(combo->parentWidget());
    RegistrarLinkNoDono(borracha, combo, QStringLiteral("_LIMPAR"));
    borracha->SetTag(kTagBorracha);
    AplicarVisualLink(borracha, TPNIcone::Borracha);
    borracha->setAutoFillBackground(false);
    borracha->SetComboBox(combo);
    const QRect r = combo->geometry();
    borracha->setGeometry(r.left() + r.width() - 2 * r.height() + 4, r.top() + 1, r.height(), r.height() - 2);
    borracha->setEnabled(combo->isEnabled());
    borracha->setVisible(combo->isVisibleTo(combo->parentWidget()));
    borracha->raise();
    return borracha;
}
