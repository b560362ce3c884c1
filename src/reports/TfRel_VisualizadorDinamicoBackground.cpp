#include "reports/TfRel_VisualizadorDinamicoBackground.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "reportengine/TRptCodes.h"
#include "reportengine/TRptLayout.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptViewer.h"
#include "reports/TOpenCnsThreading.h"
#include "reports/TRelDinamicoExecucao.h"
#include "reports/TRel_Visualisador.h"
#include "reports/TRel_VisualizadorDinamicoBackground.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QCoreApplication>

namespace {

const QString kClasse = QStringLiteral("TRel_VisualizadorDinamicoBackground");
const QString kConcluido = QStringLiteral("Concluído em Segundo Plano");
const QString kNaoEncontrado = QStringLiteral("Relatorio não encontrado");

void ContarUsuario(TAbsDataBase &pBase, TAbsTransaction &pTransacao, int pUsuario)
{
    pBase.ExecuteSQL(&pTransacao, QStringLiteral("execute PROCEDURE SP_SET_USUARIO_ID(:PUSUARIO_ID)"),
        { Variant(pUsuario) });
}

} // namespace

TfRel_VisualizadorDinamicoBackground::TfRel_VisualizadorDinamicoBackground(
    QWidget *AOwner, const TConexao &pConexao)
    : TfRel_Visualizador(AOwner)
    , FConexao(pConexao)
{
    setObjectName(QStringLiteral("fRel_VisualizadorDinamicoBackground"));
    FBaseDados = std::make_unique<TAbsDataBase>(nullptr);
    FTrans = FBaseDados->GetNewAbsTransactionReadOnly();
    try {
        if (!FBaseDados->Conectar(FConexao))
            throw EFbError(QStringLiteral("O banco de dados não respondeu."), {});
    } catch (const EFbError &E) {
        throw TRel_VisualizadorDinamicoBackground::ErroConexao(E);
    }
    FTrans->StartTransaction();
    ContarUsuario(*FBaseDados, *FTrans, TDadosGerais::getInstance().UsuarioAtual().ID);
}

TfRel_VisualizadorDinamicoBackground::~TfRel_VisualizadorDinamicoBackground()
{
    try {
        while (FTrans && FTrans->InTransaction())
            FTrans->Commit();
    } catch (const std::exception &E) {
        TPN_Interface::SendException(E, kClasse);
    }
    FBaseDados->Desconectar(true);
}

TConexao TfRel_VisualizadorDinamicoBackground::ConexaoDaJanela(const TConexao &pUltima)
{
    TConexao conexao = pUltima;
    conexao.User = pUltima.User.toLower();
    conexao.CharSet = QStringLiteral("WIN1252");
    return conexao;
}

TRelDinamicoExecucao *TfRel_VisualizadorDinamicoBackground::Execucao() const
{
    return qobject_cast<TRelDinamicoExecucao *>(FDataModule.data());
}

void TfRel_VisualizadorDinamicoBackground::Executar(
    int pRelatorioItemID, const QStringList &pNomes, const QVariantList &pValores)
{
    try {
        std::unique_ptr<TRelDinamicoExecucao> execucao
            = TRelDinamicoExecucao::Carregar(*TBaseDadosPadrao::BD(), pRelatorioItemID);
        FDataModule = execucao.release();
    } catch (const std::exception &E) {
        // A layout of the former platform or a damaged one says why; a missing one is only missing.
        const QString motivo = ExceptionMessage(E);
        Encerrar(motivo == kNaoEncontrado ? QStringLiteral("Layout não encontrado") : motivo);
        return;
    }
    try {
        Execucao()->Vincular(pNomes, pValores);
        TRel_Visualisador::AplicarImpressora(Execucao()->Report(), FImpressora);
        Execucao()->PrepararDados();
        TRel_VisualizadorDinamicoBackground::LigarCodigosBarras(Execucao()->Report());
    } catch (const std::exception &E) {
        Encerrar(QStringLiteral("Erro ao abrir relatório :") + MensagemDaCausa(E));
        return;
    }
    auto thread = std::make_unique<TOpenCnsThreading>();
    thread->FConexao = FConexao;
    thread->FListaOpen = Execucao()->Consultas();
    thread->FListaDataSet = Execucao()->Tabelas();
    thread->FExecutarAntes = [execucao = QPointer<TRelDinamicoExecucao>(Execucao()),
                                 usuario = TDadosGerais::getInstance().UsuarioAtual().ID](
                                 TAbsDataBase &pBase, TAbsTransaction &pTransacao) {
        ContarUsuario(pBase, pTransacao, usuario);
        TRel_VisualizadorDinamicoBackground::ExecuteSQLFromReport(*execucao, pTransacao);
    };
    QPointer<TfRel_VisualizadorDinamicoBackground> janela = this;
    // A hook run before the generation may change what the pages show, so no draft precedes it.
    if (!OnBeforeExecute)
        TRel_Visualisador::PrepararPrevia(*thread, QPointer<TfRel_Visualizador>(this), Execucao()->Report());
    thread->FFinish = [janela] {
        if (janela)
            janela->Concluir();
    };
    thread->FFinishError = [janela, carga = thread.get()] {
        if (janela)
            janela->Encerrar(QStringLiteral("Erro ao abrir relatório :") + carga->ErrorMsg());
    };
    FTaskQuery = thread.get();
    FSegundoPlano = true;
    repaint();
    QCoreApplication::processEvents();
    thread.release()->start();
}

// Every end but the shown report: the text over the window, the toolbar hidden unless asked.
void TfRel_VisualizadorDinamicoBackground::Encerrar(const QString &pTexto, bool pComBarra)
{
    PararIndicador();
    MostrarMensagem(pTexto);
    SetStatus(kConcluido);
    pnlPreviewBar->setVisible(pComBarra);
    FCanClose = true;
    repaint();
}

void TfRel_VisualizadorDinamicoBackground::Concluir()
{
    TRptPipeline *principal = Execucao() ? Execucao()->Report().DataPipeline() : nullptr;
    if (!principal) {
        Encerrar(QStringLiteral("Relatório principal sem DataPipeline!"));
        return;
    }
    const TDataSet *dados = principal->DataSet();
    FReportEmpty = !dados || !dados->Active() || dados->IsEmpty();
    if (FReportEmpty) {
        Encerrar(QStringLiteral("O relatório não retornou nenhuma informação com os filtros selecionados."));
        return;
    }
    try {
        PararIndicador();
        GerarRelatorio();
        CriarPesquisa();
        LabelEspera()->hide();
        pnlPreviewBar->show();
        if (!isVisible())
            show();
        FCanClose = true;
        repaint();
        TRel_Visualisador::AlertarSeDemorado(
            *this, QStringLiteral("Relatório Concluído"), QStringLiteral(" gerado com sucesso!"));
    } catch (const std::exception &E) {
        Encerrar(QStringLiteral("Erro ao abrir relatório :") + MensagemDaCausa(E));
        TPN_Interface::SendException(E, kClasse);
    }
    FCanClose = true;
}

void TfRel_VisualizadorDinamicoBackground::GerarRelatorio()
{
    if (OnBeforeExecute)
        OnBeforeExecute();
    SetReport(&Execucao()->Report());
    if (pnlStatusBar->focusPolicy() != Qt::NoFocus)
        pnlStatusBar->setFocus();
}
