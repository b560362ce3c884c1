#include "ui_vcl/TfOtr_SQLDML.h"

#include "access/TPN_ControleUsuario.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/TOtr_SQLDML.h"
#include "data/TOtr_SysScriptLog.h"
#include "data/dataset/TDataSetModel.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TExportaGridCSV.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QChar kCR = QChar(13);

} // namespace

bool PermissaoConsoleSQL()
{
    return TPN_ControleUsuario::PermissaoUsuarioAdministrador();
}

TfOtr_SQLDML::TfOtr_SQLDML(QWidget *AOwner)
    : TPNForm(AOwner)
{
    if (!PermissaoConsoleSQL())
        throw TExceptionValidacao(QStringLiteral("ACESSO RESTRITO!"));
    setObjectName(QStringLiteral("fOtr_SQLDML"));
    SetCaption(QStringLiteral("SQL DML"));
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(626, 420);
    CriarControles();
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    FormCreate();
}

void TfOtr_SQLDML::CriarControles()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = Criar<QSplitter>(QStringLiteral("Splitter1"));
    Splitter1->setOrientation(Qt::Vertical);
    layout->addWidget(Splitter1);
    Panel1 = Criar<TPNPanel>(QStringLiteral("Panel1"), Splitter1);
    Panel1->setMinimumHeight(100);
    auto *linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(0, 0, 0, 0);
    Mm_SQLText = Criar<TPNMemo>(QStringLiteral("Mm_SQLText"), Panel1);
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::Monospace);
    Mm_SQLText->setFont(fonte);
    Mm_SQLText->setLineWrapMode(QPlainTextEdit::NoWrap);
    Mm_SQLText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_SQLText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    linha->addWidget(Mm_SQLText);
    Panel2 = Criar<TPNPanel>(QStringLiteral("Panel2"), Panel1);
    Panel2->setFixedWidth(82);
    Panel2->setFrameShape(QFrame::NoFrame);
    linha->addWidget(Panel2);
    auto *botoes = new QVBoxLayout(Panel2);
    auto botao = [&](const QString &pNome, const QString &pCaption, void (TfOtr_SQLDML::*pClick)(QObject *)) {
        auto *novo = Criar<TPNButton>(pNome, Panel2);
        novo->setText(pCaption);
        novo->OnClick = [this, pClick](QObject *Sender) { (this->*pClick)(Sender); };
        botoes->addWidget(novo);
        return novo;
    };
    Btn_Abrir = botao(QStringLiteral("Btn_Abrir"), QStringLiteral("Open"), &TfOtr_SQLDML::Btn_AbrirClick);
    Btn_Execute
        = botao(QStringLiteral("Btn_Execute"), QStringLiteral("Execute"), &TfOtr_SQLDML::Btn_ExecuteClick);
    Btn_commit
        = botao(QStringLiteral("Btn_commit"), QStringLiteral("Commit"), &TfOtr_SQLDML::Btn_commitClick);
    Btn_Rollback
        = botao(QStringLiteral("Btn_Rollback"), QStringLiteral("Rollback"), &TfOtr_SQLDML::Btn_RollbackClick);
    Btn_Salvar
        = botao(QStringLiteral("Btn_Salvar"), QStringLiteral("Salvar"), &TfOtr_SQLDML::Btn_SalvarClick);
    botoes->addStretch();
    DBGrid = Criar<TPNGrid>(QStringLiteral("DBGrid"), Splitter1);
    Splitter1->setSizes({ 177, 243 });
}

void TfOtr_SQLDML::FormCreate()
{
    fSQLDMLotr = new TOtr_SQLDML(this);
    FSysScript = TBaseSistema::Create<TOtr_SysScriptLog>(this);
    DBGrid->setModel(fSQLDMLotr->DtSrc()->Model());
}

void TfOtr_SQLDML::Btn_AbrirClick(QObject *Sender)
{
    fSQLDMLotr->SQLTexto = Mm_SQLText->toPlainText();
    InsertLog(Sender);
    fSQLDMLotr->Abrir();
}

void TfOtr_SQLDML::Btn_ExecuteClick(QObject *Sender)
{
    fSQLDMLotr->SQLTexto = Mm_SQLText->toPlainText();
    InsertLog(Sender);
    fSQLDMLotr->Executar();
}

void TfOtr_SQLDML::Btn_commitClick(QObject *Sender)
{
    InsertLog(Sender);
    fSQLDMLotr->Commit();
}

void TfOtr_SQLDML::Btn_RollbackClick(QObject *Sender)
{
    InsertLog(Sender);
    fSQLDMLotr->Rollback();
}

void TfOtr_SQLDML::Btn_SalvarClick(QObject *)
{
    const QString arquivo = TDialogoArquivo::Salvar(QStringLiteral("Salvar como..."), QString(), QString(),
        QStringLiteral("Csv (*.csv)"), QStringLiteral(".csv"), this);
    if (arquivo.isEmpty())
        return;
    if (!TExportaGridCSV::Exportar(*DBGrid, arquivo))
        throw Exception(QStringLiteral("Falha ao exportar o grid!"));
}

void TfOtr_SQLDML::InsertLog(QObject *pBotao)
{
    if (pBotao == Btn_Abrir) {
        FLog += kCR + QStringLiteral("-- Abrir-----") + kCR + Mm_SQLText->toPlainText();
    } else if (pBotao == Btn_Execute) {
        FLog += kCR + QStringLiteral("-- Execute---") + kCR + Mm_SQLText->toPlainText();
    } else if (pBotao == Btn_commit) {
        FLog += kCR + QStringLiteral("-- Commit----");
        GravarLog();
    } else if (pBotao == Btn_Rollback) {
        FLog.clear();
    }
}

// The log row is written in its own transaction before the typed work is committed, so a
// failure here leaves that work uncommitted and the log as it was.
void TfOtr_SQLDML::GravarLog()
{
    FSysScript->Incluir();
    FSysScript->Campo(QStringLiteral("SCRIPT"))->SetAsString(FLog);
    FSysScript->Gravar();
    FSysScript->SendToDB();
    FLog.clear();
}

void TfOtr_SQLDML::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

// Committing on the way out logs the batch like the "Commit" button, so that no committed
// statement escapes the log.
void TfOtr_SQLDML::FormCloseQuery(QObject *, bool &CanClose)
{
    CanClose = true;
    if (!fSQLDMLotr->TransacaoAtiva())
        return;
    if (TPN_Mensagem::Confirmacao(QStringLiteral("Transação Ativa! Deseja realizar \"Commit\"?"), true)) {
        Btn_commitClick(Btn_commit);
    } else {
        Btn_RollbackClick(Btn_Rollback);
    }
}
