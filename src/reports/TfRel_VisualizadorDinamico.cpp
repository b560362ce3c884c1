#include "reports/TfRel_VisualizadorDinamico.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "platform/report/TRptLayout.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNTeclado.h"
#include "ui/vcl/toolkit/TPN_Botao.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

#include <QHBoxLayout>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

namespace {

// The stored layout as text. A blob that is not a layout of ours (a template of the former report
// platform, a corrupt or newer one) stays read-only, never rewritten, with the reason in pMotivo.
// An empty blob starts a new layout.
std::optional<QString> ComoTexto(const QByteArray &pLayout, QString &pMotivo)
{
    if (pLayout.isEmpty())
        return QString::fromUtf8(TRptLayout().Save());
    try {
        TRptLayout::CheckLoadable(pLayout);
    } catch (const ERptError &E) {
        pMotivo = E.Message();
        return std::nullopt;
    }
    QStringDecoder decodificador(QStringDecoder::Utf8);
    const QString texto = decodificador(pLayout);
    if (decodificador.hasError()) {
        pMotivo = u"O layout está corrompido: o texto não está em UTF-8."_s;
        return std::nullopt;
    }
    return texto;
}

} // namespace

TfRel_VisualizadorDinamico::TfRel_VisualizadorDinamico(QWidget *AOwner)
    : TModalEscurecer(AOwner)
{
    setObjectName(u"fRel_VisualizadorDinamico"_s);
    SetCaption(u"Visualizador de Relatórios"_s);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    Lbl_Relatorio = Criar<TPNLabel>(u"Lbl_Relatorio"_s);
    Memo_Layout = Criar<TPNMemo>(u"Memo_Layout"_s);
    layout->addWidget(Lbl_Relatorio);
    layout->addWidget(Memo_Layout);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Btn_Gravar = Criar<TPNButton>(u"Btn_Gravar"_s);
    Btn_Gravar->setText(u"Gravar"_s);
    Btn_Cancelar = Criar<TPNButton>(u"Btn_Cancelar"_s);
    Btn_Cancelar->setText(u"Cancelar"_s);
    botoes->addWidget(Btn_Gravar);
    botoes->addWidget(Btn_Cancelar);
    layout->addLayout(botoes);
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { Btn_GravarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    resize(900, 600);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
}

bool TfRel_VisualizadorDinamico::Editavel() const
{
    return !Memo_Layout->isReadOnly();
}

void TfRel_VisualizadorDinamico::AbrirRelatorio(const QString &pRelatorio, int pFolderID)
{
    TAbsDataBase *banco = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> transacao(banco->GetNewAbsTransactionReadOnly());
    transacao->StartTransaction();
    TAbsQuery consulta;
    consulta.SetAbsDataBase(banco);
    consulta.SetAbsTransaction(transacao.get());
    consulta.SQL().SetText(u"select ID, LAYOUT from SYS_RELATORIO_ITEM "
                           "where DESCRICAO = :DESCRICAO and FK_SYS_RELATORIO_PASTA = :PASTA order by ID"_s);
    consulta.ParamByName(u"DESCRICAO"_s).SetAsString(pRelatorio);
    consulta.ParamByName(u"PASTA"_s).SetAsInteger(pFolderID);
    consulta.Open();
    if (consulta.IsEmpty())
        throw TExceptionValidacao(
            u"Layout \"%1\" não encontrado na pasta %2!"_s.arg(pRelatorio).arg(pFolderID));
    FRelatorioID = consulta.FieldByName(u"ID"_s).AsInteger();
    QString motivo;
    const std::optional<QString> texto = ComoTexto(consulta.FieldByName(u"LAYOUT"_s).AsBytes(), motivo);
    consulta.Close();
    transacao->Commit();
    Lbl_Relatorio->setText(pRelatorio);
    Memo_Layout->setPlainText(texto.value_or(motivo));
    Memo_Layout->setReadOnly(!texto);
    Btn_Gravar->setEnabled(texto.has_value());
}

void TfRel_VisualizadorDinamico::Btn_GravarClick()
{
    if (FRelatorioID == 0 || !Editavel())
        return;
    const QByteArray layout = Memo_Layout->toPlainText().toUtf8();
    try {
        TRptLayout::Load(layout);
    } catch (const ERptError &E) {
        throw TExceptionValidacao(E.Message());
    }
    // The change stamp is a day number: days since 1899-12-30, the time of day as the fraction.
    QString sql = u"update SYS_RELATORIO_ITEM set LAYOUT = ?, "
                  "MODIFICADO = current_timestamp - timestamp '1899-12-30 00:00:00'"_s;
    QList<Variant> valores { Variant(layout) };
    if (Modelo != TRelatorioDinamicoModelo::TRDinTp_Todos) {
        sql += u", MODELO = ?"_s;
        valores << Variant(static_cast<int>(Modelo));
    }
    sql += u" where ID = ?"_s;
    valores << Variant(FRelatorioID);
    TAbsDataBase *banco = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> transacao(banco->GetNewAbsTransaction());
    transacao->StartTransaction();
    try {
        banco->ExecuteSQL(transacao.get(), sql, valores);
        transacao->Commit();
    } catch (...) {
        if (transacao->InTransaction())
            transacao->Rollback();
        throw;
    }
    banco->CacheInvalidate(u"SYS_RELATORIO_ITEM"_s);
    SetModalResult(mrOk);
}

void TfRel_VisualizadorDinamico::Btn_CancelarClick()
{
    SetModalResult(mrCancel);
}

// Enter belongs to the template being typed, so only Escape is taken.
void TfRel_VisualizadorDinamico::FormKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
    }
}
