#include "ui_vcl/layout/T_GridLayoutDinamico.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QFont>

T_GridLayoutDinamico::T_GridLayoutDinamico(QObject *AOwner)
    : QObject(AOwner)
{
}

TPNForm *T_GridLayoutDinamico::FormDono() const
{
    return qobject_cast<TPNForm *>(parent());
}

TPNForm *T_GridLayoutDinamico::FormObrigatorio() const
{
    TPNForm *form = FormDono();
    if (!form)
        throw TExceptionValidacao(QStringLiteral("Instancia do layout inválida!"));
    return form;
}

TPNLabel *T_GridLayoutDinamico::CriarLabel(QWidget *pPanel, const QString &pNome, int pTop, int pLeft,
    int pWidth, int pHeight, const TAbsClickEvent &pOnClick, const std::optional<QFont> &pFonte)
{
    auto *rotulo = FormObrigatorio()->Criar<TPNLabel>(pNome, pPanel);
    TPN_Tema::CorFundo(rotulo, CoresSistema().CorFundo);
    TPN_Tema::Transparente(rotulo, true);
    rotulo->setGeometry(pLeft, pTop, pWidth, pHeight);
    rotulo->SetTag(TagOf(pPanel));
    if (pOnClick)
        rotulo->OnClick = pOnClick;
    if (pFonte) {
        rotulo->setFont(*pFonte);
    } else {
        QFont fonte(QStringLiteral("Tahoma"));
        fonte.setPixelSize(16);
        rotulo->setFont(fonte);
    }
    rotulo->show();
    return rotulo;
}

TPNPanel *T_GridLayoutDinamico::CriarPanel(QWidget *pParent, const QString &pNome, int pTop, int pLeft,
    int pWidth, int pHeight, TAlign pAlign, const TAbsClickEvent &pOnClick)
{
    auto *painel = FormObrigatorio()->Criar<TPNPanel>(pNome, pParent);
    TPN_Tema::Pintar(painel, CoresSistema().CorFundo);
    painel->setGeometry(pLeft, pTop, pWidth, pHeight);
    Alinhar(painel, pAlign);
    painel->SetTag(TagOf(pParent));
    if (pOnClick)
        painel->OnClick = pOnClick;
    painel->show();
    return painel;
}

void T_GridLayoutDinamico::SetLabelValor(const QString &pNome, const QString &pTexto, int pTag)
{
    auto *rotulo = qobject_cast<QLabel *>(FormObrigatorio()->FindComponent(pNome));
    if (!rotulo)
        throw TExceptionErroInterno(QStringLiteral("Componente %1 não encontrado!").arg(pNome));
    rotulo->setText(pTexto);
    if (auto *componente = dynamic_cast<TPNComponente *>(rotulo))
        componente->SetTag(pTag);
}

QString T_GridLayoutDinamico::FormatarCampo(const TField *pCampo, TFieldType pTipo)
{
    const auto data = [pCampo](const QString &pFormato, bool pZeroVazio) {
        if (pCampo->IsNull() || (pZeroVazio && pCampo->AsDateTime() == 0))
            return QString();
        return Rtl::FormatDateTime(pFormato, pCampo->AsDateTime());
    };
    switch (pTipo) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
        return pCampo->AsString().trimmed();
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftShortint:
    case ftByte:
    case ftLongWord:
    case ftAutoInc:
    case ftLargeint:
        return QString::number(pCampo->AsLargeInt());
    case ftBoolean:
        return pCampo->AsBoolean() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftExtended:
    case ftSingle:
        return Rtl::FormatFloat(QStringLiteral(",0.00"), pCampo->AsFloat());
    case ftDate:
        return data(QStringLiteral("dd/mm/yyyy"), true);
    case ftTime:
        return data(QStringLiteral("hh:mm:ss"), false);
    case ftDateTime:
    case ftTimeStamp:
        return data(QStringLiteral("dd/mm/yyyy hh:mm:ss"), true);
    default:
        return pCampo->Text();
    }
}
