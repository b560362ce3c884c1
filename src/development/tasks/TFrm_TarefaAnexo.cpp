#include "development/tasks/TFrm_TarefaAnexo.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "support/desk/TAnexosSuporte.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

// Attachments added on the analysis and hand-over screens come from the analysis; on the
// solicitation screen they are typed in with the request.
constexpr int kMomentoDigitacao = 0;
constexpr int kMomentoAnalise = 1;
constexpr int kMomentoDesenvolvimento = 2;
constexpr int kMomentoTeste = 3;

int MomentoOrigem(TFrm_TarefaAnexo::TVariante pVariante)
{
    switch (pVariante) {
    case TFrm_TarefaAnexo::TVariante::Solicitacao:
        return kMomentoDigitacao;
    case TFrm_TarefaAnexo::TVariante::Teste:
        return kMomentoTeste;
    case TFrm_TarefaAnexo::TVariante::Desenvolvimento:
        return kMomentoDesenvolvimento;
    default:
        return kMomentoAnalise;
    }
}

} // namespace

TFrm_TarefaAnexo::TFrm_TarefaAnexo(TVariante pVariante, QWidget *pParent)
    : TPNFrame(pParent)
    , FVariante(pVariante)
{
    setObjectName(u"Frm_TarefaAnexo"_s);
    Montar(this,
        Coluna {
            TAnexosSuporte::Botoes(
                Btn_AnexoAbrir, Btn_AnexoDownload, Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo),
            Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s).Com(TPNGrid::SomenteLeitura).Fator(1),
        });
    TPN_Botao::LigarClique(Btn_Anexar, this, [this] { Btn_AnexarClick(); });
    TPN_Botao::LigarClique(Btn_ColarAnexo, this, [this] { Btn_ColarAnexoClick(); });
    TPN_Botao::LigarClique(Btn_AnexoAbrir, this, [this] { Btn_AnexoAbrirClick(); });
    TPN_Botao::LigarClique(Btn_AnexoDownload, this, [this] { Btn_AnexoDownloadClick(); });
    TPN_Botao::LigarClique(Btn_AnexoExcluir, this, [this] { Btn_AnexoExcluirClick(); });
    connect(DBGrd_Anexos, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Btn_AnexoAbrirClick(); }); });
    HabilitaForm(false);
}

void TFrm_TarefaAnexo::SetAnexo(TCad_TarefaAnexo *pAnexo)
{
    FAnexo = pAnexo;
    TPNGridDataLink::Ligar(DBGrd_Anexos, FAnexo->DataSource(),
        { u"DESCRICAO"_s, u"LKP_USUARIO"_s, u"DATE_TIME"_s, u"MOMENTO_ORIGEM"_s })
        ->DefinirColunas({ { u"DESCRICAO"_s, u"Anexo"_s, 250 }, { u"LKP_USUARIO"_s, u"Usuário"_s, 200 },
            { u"DATE_TIME"_s, u"DataHora"_s, 150 }, { u"MOMENTO_ORIGEM"_s, u"Origem"_s, 120 } });
}

void TFrm_TarefaAnexo::SetTabSheet(TPNTabSheet *pTabSheet)
{
    FTabSheet = pTabSheet;
    // Ctrl+V anywhere on the screen: the key reaches the window's widgets first, so the frame
    // listens to the whole application while its window is the active one.
    if (!FJanela)
        qApp->installEventFilter(this);
    FJanela = window();
}

bool TFrm_TarefaAnexo::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress && FTabSheet && pObjeto->isWidgetType()) {
        auto *tecla = static_cast<QKeyEvent *>(pEvento);
        auto *alvo = static_cast<QWidget *>(pObjeto);
        if (tecla->key() == Qt::Key_V && tecla->modifiers() == Qt::ControlModifier
            && alvo->window() == window() && Btn_ColarAnexo->isEnabled()) {
            TPNPageControl *paginas = FTabSheet->PageControl();
            if (paginas && paginas->currentWidget() == FTabSheet) {
                ExecutarProtegido(this, [this] { Btn_ColarAnexoClick(); });
                return true;
            }
        }
    }
    return TPNFrame::eventFilter(pObjeto, pEvento);
}

void TFrm_TarefaAnexo::HabilitaForm(bool pEditando)
{
    Btn_AnexoAbrir->setEnabled(true);
    Btn_AnexoDownload->setEnabled(true);
    for (TPNButton *botao : { Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo })
        botao->setEnabled(pEditando);
}

void TFrm_TarefaAnexo::SomenteLeitura()
{
    for (TPNButton *botao : { Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo }) {
        botao->setEnabled(false);
        botao->hide();
    }
}

void TFrm_TarefaAnexo::HabilitarTodos()
{
    for (TPNButton *botao :
        { Btn_AnexoAbrir, Btn_AnexoDownload, Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo })
        botao->setEnabled(true);
}

void TFrm_TarefaAnexo::AtualizaCaption()
{
    TPNPageControl *paginas = FTabSheet ? FTabSheet->PageControl() : nullptr;
    if (!paginas || !FAnexo)
        return;
    paginas->setTabText(paginas->indexOf(FTabSheet), TAnexosSuporte::Caption(*FAnexo));
}

bool TFrm_TarefaAnexo::TemLinha() const
{
    const TAbsDtSet *linhas = FAnexo ? FAnexo->DtSet() : nullptr;
    return linhas && linhas->Active() && !linhas->IsEmpty();
}

void TFrm_TarefaAnexo::AnexarArquivo(const QString &pArquivo)
{
    TPN_Anexo::VerificaTamanhoMaximo(pArquivo);
    TAnexosSuporte::IncluirLinha(*FAnexo, [this, &pArquivo] {
        FAnexo->Campo(u"MOMENTO_ORIGEM"_s)
            ->SetAsInteger(MomentoOrigem(FVariante));
        FAnexo->NewFile(pArquivo);
    });
    if (FVariante == TVariante::Teste)
        FAnexo->SendToDB();
}

// A failing file stops the selection there; the ones before it stay attached.
void TFrm_TarefaAnexo::Btn_AnexarClick()
{
    const QStringList arquivos = TDialogoArquivo::AbrirVarios(QString(), u"Anexos|*.*"_s, this);
    if (arquivos.isEmpty())
        return;
    const auto depois = qScopeGuard([this] {
        HabilitarTodos();
        TPN_Interface::SetFocus(Btn_Anexar);
        AtualizaCaption();
    });
    for (const QString &arquivo : arquivos)
        AnexarArquivo(arquivo);
}

void TFrm_TarefaAnexo::Btn_ColarAnexoClick()
{
    const auto depois = qScopeGuard([this] {
        HabilitarTodos();
        TPN_Interface::SetFocus(Btn_ColarAnexo);
        AtualizaCaption();
    });
    TAnexosSuporte::ColarImagem([this](const QString &pArquivo) { AnexarArquivo(pArquivo); });
}

void TFrm_TarefaAnexo::Btn_AnexoAbrirClick()
{
    if (!TemLinha())
        throw TExceptionValidacao(u"Não há anexo!"_s);
    TAnexosSuporte::Abrir(*FAnexo->DtSet(), u"Não há anexo!"_s, this);
}

void TFrm_TarefaAnexo::Btn_AnexoDownloadClick()
{
    const QString semAnexo = FVariante == TVariante::Analise ? u"Não há anexos!"_s : u"Não há anexo!"_s;
    if (!TemLinha())
        throw TExceptionValidacao(semAnexo);
    TAnexosSuporte::Download(*FAnexo->DtSet(), semAnexo);
}

void TFrm_TarefaAnexo::Btn_AnexoExcluirClick()
{
    const auto legenda = qScopeGuard([this] { AtualizaCaption(); });
    if (!TemLinha())
        return;
    TPN_Anexo::ExigirDono(
        *FAnexo->Campo(u"FK_USUARIO"_s), u"Não é possivel excluir um registo de outro usuario!"_s);
    if (TPN_Mensagem::Confirmacao(u"Deseja realmente excluir o Anexo?"_s, true))
        FAnexo->Excluir();
    HabilitarTodos();
}
