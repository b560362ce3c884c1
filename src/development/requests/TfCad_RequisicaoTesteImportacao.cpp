#include "development/requests/TfCad_RequisicaoTesteImportacao.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TDMRel_RequisicaoTeste.h"
#include "development/requests/TFiltrosRequisicao.h"
#include "reports/TCaixasConsulta.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QLabel>

using namespace Qt::StringLiterals;

QPointer<TfCad_RequisicaoTesteImportacao> fCad_RequisicaoTesteImportacao;

namespace {

// "Meus Testes" as it was before the base part of this screen took its variable.
QPointer<TfCad_RequisicaoTeste> &MeusTestesAnterior()
{
    static QPointer<TfCad_RequisicaoTeste> anterior;
    return anterior;
}

QWidget *GuardarMeusTestes(QWidget *pParent)
{
    MeusTestesAnterior() = fCad_RequisicaoTeste;
    return pParent;
}

} // namespace

TfCad_RequisicaoTesteImportacao::TfCad_RequisicaoTesteImportacao(QWidget *pParent)
    : TfCad_RequisicaoTeste(GuardarMeusTestes(pParent))
{
    // The base part names itself "Meus Testes"'s open screen; "Meus Testes" keeps its own.
    fCad_RequisicaoTeste = MeusTestesAnterior();
    MeusTestesAnterior() = nullptr;
    setObjectName(u"fCad_RequisicaoTesteImportacao"_s);
    SetCaption(u"Meus Testes - Importação"_s);
    Consulta()->Modo = TModoRequisicao::ImportacaoTeste;

    Btn_Novo->OnClick = nullptr;
    TPN_Botao::LigarClique(Btn_Novo, this, [this] { AvisarDesativada(); });
    Btn_Recusar->OnClick = nullptr;
    TPN_Botao::LigarClique(Btn_Recusar, this, [this] { AvisarDesativada(); });
    Btn_Imprimir->OnClick = nullptr;
    TPN_Botao::LigarClique(Btn_Imprimir, this, [this] { Btn_ImprimirClick(); });
    TKeyEvent teclas = OnKeyDown;
    OnKeyDown = [this, teclas](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        if (Key == TPNTeclado::VK_F1) {
            Key = 0;
            ExecutarProtegido(this, [this] { AvisarDesativada(); });
            return;
        }
        if (teclas)
            teclas(Sender, Key, Shift);
    };
    fCad_RequisicaoTesteImportacao = this;
}

TfCad_RequisicaoTesteImportacao::~TfCad_RequisicaoTesteImportacao()
{
    if (fCad_RequisicaoTesteImportacao == this)
        fCad_RequisicaoTesteImportacao = nullptr;
}

const QString &TfCad_RequisicaoTesteImportacao::TextoDesativada()
{
    static const QString texto
        = u"Essa função foi desativada! Caso necessite utilizá-la, entre em contato com o "
          "desenvolvimento."_s;
    return texto;
}

void TfCad_RequisicaoTesteImportacao::AvisarDesativada()
{
    TPN_Mensagem::Aviso(TextoDesativada());
}

void TfCad_RequisicaoTesteImportacao::showEvent(QShowEvent *pEvento)
{
    TfCad_RequisicaoTeste::showEvent(pEvento);
    if (FOcultado)
        return;
    FOcultado = true;
    // Every task here is an import: the task kind and the mine/free choice are not asked.
    for (QLabel *rotulo : TabSht_Consulta->findChildren<QLabel *>())
        if (rotulo->text() == u"Tipo"_s)
            rotulo->hide();
    CmbBox_Tipo->hide();
    RDG_Tipo->hide();
}

void TfCad_RequisicaoTesteImportacao::HabilitaBotoesTeste(bool pEmTeste)
{
    TfCad_RequisicaoTeste::HabilitaBotoesTeste(pEmTeste);
    Btn_Imprimir->setEnabled(!pEmTeste);
}

void TfCad_RequisicaoTesteImportacao::AtualizaConsulta()
{
    TCns_Requisicao &consulta = *Consulta();
    consulta.Fechar(true);
    const QList<Variant> equipes = Mult_Equipe->RetornarListaKey();
    if (equipes.isEmpty())
        throw TExceptionValidacao(u"Selecione uma equipe!"_s);
    consulta.TipoCns = TTipoCns::TTpCns_Imp;
    if (!TFiltrosRequisicao::SoIdentificador(consulta, *BtnEd_Requisicao, *Ed_IdTarefa)) {
        consulta.Versao = TCaixasConsulta::Chave(BtnEd_Versao);
        consulta.Programador = TCaixasConsulta::Chave(BtnEd_Programador);
        consulta.Empresa = TCaixasConsulta::Chave(BtnEd_Empresa);
        consulta.Projeto = TCaixasConsulta::Chave(BtnEd_Projeto);
        consulta.Sistema = TCaixasConsulta::Chave(BtnEd_Sistema);
        consulta.FiltraStatusTeste = false;
        consulta.FiltraStatus = true;
        consulta.Tipo = TFiltrosRequisicao::ChaveDoCombo(*CmbBox_TipoSistema);
        consulta.TipoTarefa = TFiltrosRequisicao::ChaveDoCombo(*CmbBox_Tipo);
        // The teams chosen narrow the list, as they do on "Meus Testes".
        for (const Variant &equipe : equipes)
            consulta.Equipe << equipe.AsInteger();
    }
    consulta.Abrir();
}

void TfCad_RequisicaoTesteImportacao::Btn_ImprimirClick()
{
    const int requisicao = Consulta()->RequisicaoAtual();
    if (requisicao == 0)
        return;
    auto *modulo = new TDMRel_RequisicaoTesteImportacao;
    modulo->FReqTesteID = requisicao;
    modulo->GerarTesteImportacao();
}
