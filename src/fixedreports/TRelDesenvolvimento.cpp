#include "fixedreports/TRelDesenvolvimento.h"

#include "core/IMainForm.h"
#include "core/TDadosGerais.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "development/requests/TRequisicaoTextos.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "reportengine/TRptComponents.h"
#include "reportengine/TRptReport.h"
#include "reportengine/TRptTypes.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNTeclado.h"

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

namespace TRelDesenvolvimento {

namespace {

const QString kUsuarioCargo = u"SYS_USUARIO USU"
                              " inner join CADASTRO CAD on (USU.FK_FUNCIONARIO = CAD.ID)"
                              " inner join CADASTRO_FUNCIONARIO CADF on (CADF.FK_CADASTRO = CAD.ID)"
                              " inner join CADASTRO_FUNCAO CADFU on (CADFU.ID = CADF.FK_FUNCAO)"_s;

QString TextoDaLista(const QStringList &pTextos, int pIndice)
{
    return pIndice >= 0 && pIndice < pTextos.size() ? pTextos[pIndice] : QString();
}

// F5 and Enter of a picker's edit run pPesquisar and pDigitado; every other key goes on.
void LigarTeclas(
    TPNForm &pTela, TMultiSelect &pSeletor, std::function<void()> pPesquisar, std::function<void()> pDigitado)
{
    pSeletor.OnClickButton = [&pTela, pPesquisar](QObject *) { ExecutarProtegido(&pTela, pPesquisar); };
    pSeletor.edtOnKeyDown = [&pTela, pPesquisar, pDigitado](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key != VK_F5 && Key != VK_RETURN)
            return;
        const bool pesquisar = Key == VK_F5;
        Key = 0;
        ExecutarProtegido(&pTela, pesquisar ? pPesquisar : pDigitado);
    };
    pSeletor.edtOnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    pSeletor.SetInsereValorRepetido(false);
}

// Adds system pId when it has a description; whether it did.
bool AdicionarSistema(TMultiSelect &pSeletor, int pId)
{
    const Variant descricao = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pId), u"ID"_s, u"SISTEMA"_s, u"DESCRICAO"_s, QString(), nullptr, true);
    if (descricao.IsNullOrEmpty())
        return false;
    pSeletor.Add(descricao.AsString(), Variant(pId));
    return true;
}

void AdicionarTipo(TMultiSelect &pSeletor, int pTipo)
{
    pSeletor.Add(TTarefaTipo::Texto(pTipo), Variant(pTipo));
}

// The record screen of the system whose chip holds the clicked link.
void AbrirSistema(TMultiSelect &pSeletor, QObject *pLink)
{
    const auto *link = qobject_cast<QWidget *>(pLink);
    const int indice = link ? pSeletor.Chips().indexOf(link->parentWidget()) : -1;
    if (indice < 0)
        return;
    const int sistema = pSeletor.RetornaListaKeyItem(indice).AsInteger();
    AbrirTelaRegistrada(
        u"TFCAD_SISTEMA"_s, true, [sistema](IRegisterForm &pForm) { pForm.getRegistro(sistema, Variant()); });
}

} // namespace

QString CondicaoUsuarioCargo(int pTipoCargo)
{
    return u"(CADFU.TIPO = %1) and (USU.STATUS = 0) and (CAD.STATUS = 1)"_s.arg(pTipoCargo);
}

TCaixasConsulta::TDescricao DescricaoUsuarioCargo(int pTipoCargo)
{
    return { kUsuarioCargo, u"USU.ID"_s, u"USU.NOME"_s, CondicaoUsuarioCargo(pTipoCargo) };
}

TCaixasConsulta::TDescricao DescricaoRequisicao(const QString &pTabela)
{
    return { pTabela, u"REQ.ID"_s,
        u"replace(replace(REQ.PROBLEMA, ascii_char(13), ''), ascii_char(10), '')"_s, QString() };
}

int PesquisaEquipeDoUsuario()
{
    return TPN_ConsultaEspecifica::Equipe(TDadosGerais::getInstance().UsuarioAtual().ID, QString());
}

TCaixasConsulta::TDescricao DescricaoEquipeDoUsuario()
{
    return { u"PROG_EQUIPE PE"_s, u"PE.ID"_s, u"PE.DESCRICAO"_s,
        u"Exists(Select PEU.ID from PROG_EQUIPE_USUARIO PEU where PEU.FK_EQUIPE = PE.ID and PEU.FK_USUARIO = %1)"_s
            .arg(TDadosGerais::getInstance().UsuarioAtual().ID) };
}

void LigarSistemas(TPNForm &pTela, TMultiSelect &pSeletor, bool pComLink)
{
    TMultiSelect *seletor = &pSeletor;
    LigarTeclas(
        pTela, pSeletor,
        [seletor] {
            const int escolhido = TPN_ConsultaEspecifica::Sistema(QString(), QString());
            if (escolhido != 0)
                AdicionarSistema(*seletor, escolhido);
        },
        [seletor] {
            bool numero = false;
            const int id = seletor->EditText().trimmed().toInt(&numero);
            if (numero && id > 0 && AdicionarSistema(*seletor, id))
                seletor->SetEditText(QString());
        });
    pSeletor.SetExibeSetLink(pComLink);
    if (pComLink)
        pSeletor.OnClickLinkButton = [&pTela, seletor](QObject *Sender) {
            ExecutarProtegido(&pTela, [&] { AbrirSistema(*seletor, Sender); });
        };
}

void LigarTiposTarefa(TPNForm &pTela, TMultiSelect &pSeletor)
{
    TMultiSelect *seletor = &pSeletor;
    LigarTeclas(
        pTela, pSeletor,
        [seletor] {
            const quint8 escolhido = TfOtr_ConsultaTipo::TarefaTipo();
            if (escolhido != TfOtr_ConsultaTipo::kCancelado)
                AdicionarTipo(*seletor, escolhido);
        },
        [seletor] {
            const int tipo = TipoTarefaDigitado(seletor->EditText());
            if (tipo < 0)
                return;
            AdicionarTipo(*seletor, tipo);
            seletor->SetEditText(QString());
        });
}

int TipoTarefaDigitado(const QString &pTexto)
{
    bool numero = false;
    const int digitado = pTexto.trimmed().toInt(&numero);
    if (!numero)
        return -1;
    const auto tipo = qint8(digitado - 1);
    return tipo >= TTarefaTipo::TrfTp_Erro && tipo <= TTarefaTipo::TrfTp_Dinamico ? tipo : -1;
}

QList<int> Chaves(const TMultiSelect &pSeletor)
{
    QList<int> chaves;
    for (const Variant &chave : pSeletor.RetornarListaKey())
        chaves << chave.AsInteger();
    return chaves;
}

bool EdicaoGenerica()
{
    return TPN_Interface::CopyrightAtual() == u"NorviaGenerico"_s;
}

void TextoDoCodigo(TRptDBText &pCampo, std::function<QString(int)> pTexto)
{
    pCampo.OnGetText = [pTexto = std::move(pTexto)](TRptText &, QString &pSaida) {
        bool numero = false;
        const int codigo = pSaida.trimmed().toInt(&numero);
        pSaida = numero ? pTexto(codigo) : QString();
    };
}

void EmMinusculas(TRptMemo &pMemo)
{
    pMemo.OnGetText = [](TRptText &, QString &pSaida) { pSaida = pSaida.toLower(); };
}

void AjustarLegendas(TRptReport &pRelatorio)
{
    const std::vector<TRptComponent *> componentes = pRelatorio.AllComponents();
    // The right margin of the layout, which the last value of a line keeps by narrowing.
    double margem = 0;
    for (const TRptComponent *componente : componentes)
        margem = qMax(margem, componente->GeometryMm().right());
    for (TRptComponent *componente : componentes) {
        auto *legenda = qobject_cast<TRptLabel *>(componente);
        if (!legenda || legenda->WordWrap || legenda->Caption.isEmpty())
            continue;
        const QRectF caixa = legenda->GeometryMm();
        const double falta = TRptUnits::DotsToMm(TRptTextWidth(legenda->Caption, legenda->Font.ToQFont()))
            + 0.5 - caixa.width();
        if (falta <= 0)
            continue;
        legenda->SetGeometryMm(caixa.adjusted(0, 0, falta, 0));
        for (TRptComponent *vizinho : componentes) {
            const QRectF lugar = vizinho->GeometryMm();
            if (vizinho != legenda && vizinho->Band() == legenda->Band()
                && qAbs(lugar.top() - caixa.top()) < 0.01 && lugar.left() >= caixa.right() - 0.01) {
                QRectF movido = lugar.translated(falta, 0);
                movido.setRight(qMin(movido.right(), margem));
                vizinho->SetGeometryMm(movido);
            }
        }
    }
}

QString TextoTipoSistema(int pTipo)
{
    return TextoDaLista(TRequisicaoTextos::Tipos(), pTipo);
}

QString TextoTesteStatus(int pStatus)
{
    return TextoDaLista(TRequisicaoTextos::TesteStatus(), pStatus);
}

QString TextoErroTipo(int pErroTipo)
{
    return TextoDaLista(TRequisicaoTextos::ErroTipos(), pErroTipo - TRequisicaoTextos::kSemErro);
}

} // namespace TRelDesenvolvimento
