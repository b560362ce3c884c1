#include "reports/TfRel_VisualizadorDinamico.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "reportengine/TRptReport.h"
#include "reportengine/TRptViewer.h"
#include "reports/TRel_VisualizadorDinamicoBackground.h"
#include "reports/designer/TRelDesigner.h"
#include "reports/designer/TRelExplorador.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QString &UltimoRelatorioName()
{
    static QString nome;
    return nome;
}

QString &UltimaCaption()
{
    static QString caption;
    return caption;
}

} // namespace

void TfRel_VisualizadorDinamico::GuardarRelatorioModal(const QString &pRelatorioName, const QString &pCaption)
{
    UltimoRelatorioName() = pRelatorioName;
    UltimaCaption() = pCaption;
}

TfRel_VisualizadorDinamico::TfRel_VisualizadorDinamico(QWidget *AOwner)
    : TfRel_Visualizador(AOwner)
{
    Inicializar(true, {}, {});
    FRelatorioName = UltimoRelatorioName();
    if (!UltimaCaption().isEmpty())
        SetCaption(UltimaCaption());
}

TfRel_VisualizadorDinamico::TfRel_VisualizadorDinamico(QWidget *AOwner, bool pReadOnly,
    const QString &pConexaoIP, const QString &pConexaoAlias, const QString &pConexaoUser,
    const QString &pConexaoSenha, bool, const QString &pConexaoIPQuery, const QString &pConexaoAliasQuery,
    const QString &pConexaoUserQuery, const QString &pConexaoSenhaQuery)
    : TfRel_Visualizador(AOwner)
{
    Inicializar(pReadOnly, { pConexaoIP, pConexaoAlias, pConexaoUser, pConexaoSenha },
        { pConexaoIPQuery, pConexaoAliasQuery, pConexaoUserQuery, pConexaoSenhaQuery });
}

void TfRel_VisualizadorDinamico::Inicializar(
    bool pReadOnly, const TConexaoTextos &pLayout, const TConexaoTextos &pDados)
{
    setObjectName(u"fRel_VisualizadorDinamico"_s);
    SetPosition(TPosition::poScreenCenter);
    FController = std::make_unique<TRelatorioDinamicoController>(nullptr, pReadOnly, pLayout, pDados);
    if (pReadOnly)
        return;
    FController->OnBeforePostPasta = [this](TRelatorioPasta &pPasta) { tblFolderBeforePost(pPasta); };
    FController->OnBeforePostItem = [this](TRelatorioItem &pItem) { QryItemBeforePost(pItem); };
    ppReportExplorer = std::make_unique<TRelExplorador>(*this);
    ppDesigner = std::make_unique<TRelDesigner>(*this);
}

TfRel_VisualizadorDinamico::~TfRel_VisualizadorDinamico()
{
    // The viewer lets go of the report before the controller that owns it goes.
    ppViewer->Reset();
    FormDestroy();
}

void TfRel_VisualizadorDinamico::SetReportModal(TRptReport *pReport)
{
    TRel_VisualizadorDinamicoBackground::LigarCodigosBarras(*pReport);
    SetReport(pReport);
}

void TfRel_VisualizadorDinamico::FormDestroy() noexcept
{
    if (FController->ReadOnly())
        return;
    try {
        const int item = FController->ItemAtualID();
        FController->Commit();
        if (FSalvarSysRelatorioItem && FIDRelatorioDinamico != 0 && item != 0) {
            FController->DataBase().ExecuteSQL(&FController->TransacaoLayout(),
                u"Update SYS_RELATORIO\nset\n  FK_RELATORIO_ITEM = ?\n  Where ID = ?"_s,
                { Variant(item), Variant(FIDRelatorioDinamico) });
            FController->Commit();
        }
    } catch (const std::exception &E) {
        TPN_Interface::SendException(E, u"TfRel_VisualizadorDinamico"_s);
    }
}

void TfRel_VisualizadorDinamico::tblFolderBeforePost(TRelatorioPasta &pPasta)
{
    if (pPasta.ID.IsNullOrEmpty())
        pPasta.ID = FController->DataBase().GetAutoIncrement(
            u"GEN_SYS_RELATORIO_PASTA"_s, &FController->TransacaoLayout());
}

void TfRel_VisualizadorDinamico::QryItemBeforePost(TRelatorioItem &pItem)
{
    const int pasta
        = pItem.FK_SYS_RELATORIO_PASTA.IsNullOrEmpty() ? 0 : pItem.FK_SYS_RELATORIO_PASTA.AsInteger();
    if (pasta == 0)
        throw TExceptionValidacao(u"É necessário gerar o relatório dentro de uma pasta!"_s);
    if (pItem.ID.IsNullOrEmpty()) {
        pItem.ID = FController->DataBase().GetAutoIncrement(
            u"GEN_SYS_RELATORIO_ITEM"_s, &FController->TransacaoLayout());
        FSalvarSysRelatorioItem = true;
    }
    if (FModelo != TRelatorioDinamicoModelo::TRDinTp_Todos)
        pItem.MODELO = Variant(static_cast<int>(FModelo));
    if (FCliente != 0)
        pItem.FK_CLIENTE = Variant(FCliente);
    if (pasta < 0 && pItem.ID.AsInteger() > 0)
        pItem.ID = Variant(-pItem.ID.AsInteger());
}

void TfRel_VisualizadorDinamico::ppDesignerShow()
{
    if (FFileName.trimmed().isEmpty())
        return;
    QFile arquivo(FFileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(
            u"Não foi possível ler o arquivo %1: %2"_s.arg(FFileName, arquivo.errorString()));
    ppDesigner->CarregarTemplate(arquivo.readAll());
    FFileName.clear();
}

void TfRel_VisualizadorDinamico::ppDesignerClose()
{
    FController->Commit();
}

void TfRel_VisualizadorDinamico::MostrarExplorador()
{
    ppReportExplorer->Recarregar();
    ppReportExplorer->MaximizarSobrePrincipal();
    ppReportExplorer->ShowModal();
}

void TfRel_VisualizadorDinamico::NovoRelatorio(int pFolderID)
{
    TRelatorioItem item;
    item.FK_SYS_RELATORIO_PASTA = Variant(pFolderID);
    AbrirItem(item);
}

void TfRel_VisualizadorDinamico::AbrirRelatorio(const QString &pRelatorio, int pFolderID)
{
    for (const TRelatorioItem &item : FController->Itens())
        if (item.DESCRICAO == pRelatorio && item.FK_SYS_RELATORIO_PASTA.AsInteger() == pFolderID
            && item.DELETADO.IsNullOrEmpty()) {
            AbrirItem(FController->Item(item.OldID));
            return;
        }
    throw TExceptionValidacao(u"Layout \"%1\" não encontrado na pasta %2!"_s.arg(pRelatorio).arg(pFolderID));
}

void TfRel_VisualizadorDinamico::AbrirItem(const TRelatorioItem &pItem)
{
    ppDesigner->Abrir(pItem);
    ppDesignerShow();
    ppDesigner->MaximizarSobrePrincipal();
    ppDesigner->ShowModal();
    ppDesignerClose();
}
