#include "support/desk/T_NovoSuporteMultiplo.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "widgets/TPNMainForm.h"
#include "shell/IMainForm.h"
#include "support/desk/TfCad_NovoSuporteMultiplo.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TTecnicoSuporte.h"

#include <QMdiSubWindow>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct TClasse {
    QString Nome;
    QString Prefixo;
    QString Modulo;
    std::function<TfCad_NovoSuporteMultiplo *(QWidget *pDono)> Criar;
};

const TClasse &Classe(const QString &pFormClass)
{
    static const TClasse classes[] = {
        { T_NovoSuporteMultiplo::kBasico, u"Atend.: "_s, u"TfCad_NovoSuporteMultiplo"_s,
            [](QWidget *pDono) { return new TfCad_NovoSuporteMultiplo(pDono); } },
        { T_NovoSuporteMultiplo::kExterno, u"Sup. Externo: "_s, u"TFCad_NovoSuporteExternoMultiplo"_s,
            [](QWidget *pDono) { return new TFCad_NovoSuporteExternoMultiplo(pDono); } },
        { T_NovoSuporteMultiplo::kInterno, u"Sup. Interno: "_s, u"TfCad_NovoSuporteInternoMultiplo"_s,
            [](QWidget *pDono) { return new TFCad_NovoSuporteInternoMultiplo(pDono); } },
        { T_NovoSuporteMultiplo::kTarefa, u"Tarefa Interna: "_s, u"TFCad_NovoTarefaInternaMultiplo"_s,
            [](QWidget *pDono) { return new TFCad_NovoTarefaInternaMultiplo(pDono); } },
    };
    for (const TClasse &classe : classes)
        if (classe.Nome == pFormClass)
            return classe;
    return classes[0];
}

// Every live window, hidden ones too.
TfCad_NovoSuporteMultiplo *Procurar(const QString &pCaption)
{
    for (TPNForm *tela : TPNForm::Forms())
        if (auto *janela = qobject_cast<TfCad_NovoSuporteMultiplo *>(tela);
            janela && janela->Caption() == pCaption)
            return janela;
    return nullptr;
}

void Mostrar(TfCad_NovoSuporteMultiplo &pJanela)
{
    if (IMainForm *principal = MainFormInterface()) {
        principal->SetActiveClose(&pJanela);
        principal->AddFormLista(&pJanela);
    }
    if (QMdiSubWindow *moldura = pJanela.MdiSubWindow()) {
        moldura->setWindowFlag(Qt::FramelessWindowHint);
        moldura->showMaximized();
    }
    if (!pJanela.isVisible())
        pJanela.show();
    pJanela.raise();
}

} // namespace

QString T_NovoSuporteMultiplo::Prefixo(const QString &pFormClass)
{
    return Classe(pFormClass).Prefixo;
}

TfCad_NovoSuporteMultiplo *T_NovoSuporteMultiplo::GetMultiForm(
    const QString &pFormClass, const QString &pProtocolo)
{
    const TClasse &classe = Classe(pFormClass);
    if (!TPN_ControleUsuario::Permissao(classe.Modulo, T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(u"Usuário não tem permissão para acessar essa tela!"_s);
    TfCad_NovoSuporteMultiplo *janela
        = pProtocolo.isEmpty() ? nullptr : Procurar(classe.Prefixo + pProtocolo);
    if (!janela) {
        // A ticket's save needs the technician's support department: one without it learns so
        // before a tab opens or a protocol number is drawn.
        if (pProtocolo.isEmpty())
            TTecnicoSuporte::ValidarIntegrante(u"Técnico não cadastrado em um departamento!"_s);
        janela = classe.Criar(TPNMainForm::MainForm());
        if (pProtocolo.isEmpty())
            janela->SetProtocoloManual(janela->Cadastro()->GerarProtocolo());
        janela->SetCaption(classe.Prefixo + (pProtocolo.isEmpty() ? janela->ProtocoloManual() : pProtocolo));
    }
    Mostrar(*janela);
    return janela;
}

QString T_NovoSuporteMultiplo::Protocolo(int pSuporteID)
{
    const Variant protocolo = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pSuporteID), u"ID"_s, u"NEW_SUPORTE"_s, u"PROTOCOLO"_s, QString(), nullptr, false);
    if (protocolo.IsNullOrEmpty() || protocolo.AsString().isEmpty())
        throw TExceptionErroInterno(u"Protocolo não encontrado!"_s);
    return protocolo.AsString();
}

void T_NovoSuporteMultiplo::IniciarAcompanhamento(
    int pCliente, int pAcompanhamentoItemID, const Variant &pTags)
{
    GetMultiForm(kBasico, QString())->IniciarAcompanhamento(pCliente, pAcompanhamentoItemID, pTags);
}

void T_NovoSuporteMultiplo::IniciarSuporteAguardando(int pSuporteID, const QString &pTipoClasse)
{
    const QString protocolo = Protocolo(pSuporteID);
    GetMultiForm(pTipoClasse, protocolo)->IniciarSuporteAguardando(pSuporteID);
}

void T_NovoSuporteMultiplo::IniciarSuporteEmEspera(int pSuporteID, const QString &pTipoClasse)
{
    const QString protocolo = Protocolo(pSuporteID);
    GetMultiForm(pTipoClasse, protocolo)->IniciarSuporteEmEspera(pSuporteID);
}
