#include "development/versions/TfCad_ScriptsAnalise.h"

#include "access/TPermissaoPadrao.h"
#include "core/TExceptions.h"
#include "development/versions/TCad_VersaoScript.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_ScriptsAnalise> fCad_ScriptsAnalise;

TfCad_ScriptsAnalise::TfCad_ScriptsAnalise(QWidget *pParent)
    : TfCns_Script(pParent, false)
{
    setObjectName(u"fCad_ScriptsAnalise"_s);
    SetCaption(u"Análise de Scripts"_s);
    Montagem();
    TPN_Botao::LigarClique(Btn_Aprovar, this, [this] { Analisar(true); });
    TPN_Botao::LigarClique(Btn_Reprovar, this, [this] { Analisar(false); });
    fCad_ScriptsAnalise = this;
}

TfCad_ScriptsAnalise::~TfCad_ScriptsAnalise() = default;

// On the first showing, as the toolkit guards a record screen's buttons: the permissions are
// there once the user has logged in.
void TfCad_ScriptsAnalise::showEvent(QShowEvent *pEvento)
{
    TfCns_Script::showEvent(pEvento);
    if (FGuardado)
        return;
    FGuardado = true;
    const QString tela = QString::fromLatin1(metaObject()->className());
    for (TPNButton *botao : { Btn_Aprovar, Btn_Reprovar })
        TPermissaoPadrao::Create(this, nullptr, botao, nullptr, tela);
}

TItem TfCad_ScriptsAnalise::Acoes()
{
    return Linha {
        u"Motivo da reprovação"_s,
        Kit(Ed_Motivo, u"Ed_Motivo"_s).Fator(1),
        Kit(Btn_Aprovar, u"Btn_Aprovar"_s).Texto(u"Aprovar"_s),
        Kit(Btn_Reprovar, u"Btn_Reprovar"_s).Texto(u"Reprovar"_s),
    };
}

// The list is read again whatever the answer, so a script decided elsewhere leaves it.
void TfCad_ScriptsAnalise::Analisar(bool pAprovar)
{
    const int id = ScriptAtual();
    if (id == 0)
        throw TExceptionValidacao(u"Selecione um script!"_s);
    try {
        if (pAprovar)
            TCad_VersaoScript::Aprovar(id);
        else
            TCad_VersaoScript::Reprovar(id, Ed_Motivo->text());
    } catch (const TExceptionValidacao &) {
        if (!pAprovar && Ed_Motivo->text().trimmed().isEmpty())
            throw;
        BtBtn_PesquisarClick();
        throw;
    }
    Ed_Motivo->clear();
    BtBtn_PesquisarClick();
}
