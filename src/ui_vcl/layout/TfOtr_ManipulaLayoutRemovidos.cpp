#include "ui_vcl/layout/TfOtr_ManipulaLayoutRemovidos.h"

#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr char kNomeLinha[] = "Pnl_Removido";

} // namespace

TfOtr_ManipulaLayoutRemovidos::TfOtr_ManipulaLayoutRemovidos(QWidget *AOwner)
    : TPNForm(AOwner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetCaption(QStringLiteral("Itens Removidos - [Esc] Para Sair"));
    SetKeyPreview(true);
    setFixedSize(451, 417);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    Pnl_Geral = Criar<TPNPanel>(QStringLiteral("Pnl_Geral"));
    auto *linhas = new QVBoxLayout(Pnl_Geral);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(0);
    linhas->addStretch(1);
    Pnl_Bottom = Criar<TPNPanel>(QStringLiteral("Pnl_Bottom"));
    Pnl_Bottom->setFixedHeight(51);
    auto *rodape = new QHBoxLayout(Pnl_Bottom);
    rodape->setContentsMargins(150, 10, 150, 10);
    Btn_Fechar = Criar<TPNButton>(QStringLiteral("Btn_Fechar"), Pnl_Bottom);
    Btn_Fechar->setText(QStringLiteral("Fechar"));
    Btn_Fechar->setFixedSize(151, 31);
    Btn_Fechar->OnClick = [this](QObject *) { Close(); };
    rodape->addWidget(Btn_Fechar);
    coluna->addWidget(Pnl_Geral, 1);
    coluna->addWidget(Pnl_Bottom);

    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == TPNTeclado::VK_ESCAPE) {
            Key = 0;
            Close();
        }
    };
}

QList<QObject *> TfOtr_ManipulaLayoutRemovidos::ListaComponentes() const
{
    QList<QObject *> lista;
    for (const QPointer<QObject> &componente : FListaComponentes)
        lista << componente.data();
    return lista;
}

void TfOtr_ManipulaLayoutRemovidos::SetListaComponentes(const QList<QObject *> &pLista)
{
    FListaComponentes.clear();
    for (QObject *componente : pLista)
        FListaComponentes << componente;
    // Old rows are destroyed, not only hidden, so a long edit does not pile them up; later, as
    // the list may be rebuilt from a click of one of their own buttons.
    for (TPNPanel *linha : Linhas()) {
        linha->hide();
        linha->deleteLater();
    }
    for (int i = 0; i < pLista.size(); ++i)
        CriarLinha(pLista.at(i), i);
}

QList<TPNPanel *> TfOtr_ManipulaLayoutRemovidos::Linhas() const
{
    QList<TPNPanel *> linhas;
    for (TPNPanel *painel : Pnl_Geral->findChildren<TPNPanel *>(QString(), Qt::FindDirectChildrenOnly))
        if (painel->objectName().startsWith(QLatin1String(kNomeLinha)) && !painel->isHidden())
            linhas << painel;
    return linhas;
}

QString TfOtr_ManipulaLayoutRemovidos::TextoDoItem(const QObject *pComponent)
{
    if (const auto *rotulo = qobject_cast<const QLabel *>(pComponent))
        return rotulo->text().trimmed().isEmpty() ? pComponent->objectName() : rotulo->text();
    if (const auto *botao = qobject_cast<const QAbstractButton *>(pComponent))
        if (!qobject_cast<const QCheckBox *>(pComponent))
            return botao->text();
    return pComponent->objectName();
}

QString TfOtr_ManipulaLayoutRemovidos::TipoDoItem(const QObject *pComponent)
{
    return qobject_cast<const QLabel *>(pComponent) ? QStringLiteral("Texto") : QStringLiteral("Campo");
}

void TfOtr_ManipulaLayoutRemovidos::CriarLinha(QObject *pComponent, int pIndice)
{
    auto *linha = Criar<TPNPanel>(QString::fromLatin1(kNomeLinha) + QString::number(pIndice), Pnl_Geral);
    linha->setFixedHeight(33);
    linha->setFrameStyle(QFrame::NoFrame);
    auto *conteudo = new QVBoxLayout(linha);
    conteudo->setContentsMargins(0, 0, 0, 0);
    conteudo->setSpacing(0);
    auto *campos = new QHBoxLayout;
    campos->setContentsMargins(0, 3, 0, 3);
    auto *nome = Criar<TPNLabel>(QStringLiteral("Lbl_Nome%1").arg(pIndice), linha);
    nome->setFixedWidth(200);
    nome->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    nome->setText(TextoDoItem(pComponent));
    auto *tipo = Criar<TPNLabel>(QStringLiteral("Lbl_Tipo%1").arg(pIndice), linha);
    tipo->setFixedWidth(100);
    tipo->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QFont negrito = tipo->font();
    negrito.setBold(true);
    tipo->setFont(negrito);
    tipo->setText(TipoDoItem(pComponent));
    auto *exibir = Criar<TPNButton>(QStringLiteral("Btn_Exibir%1").arg(pIndice), linha);
    exibir->setText(QStringLiteral("Exibir"));
    exibir->setToolTip(QString::number(pIndice));
    exibir->OnClick = [this, exibir](QObject *) { ExibirClick(exibir); };
    campos->addWidget(nome);
    campos->addWidget(tipo);
    campos->addWidget(exibir, 1);
    auto *separador = Criar<TPNPanel>(QStringLiteral("Pnl_Separador%1").arg(pIndice), linha);
    separador->setFixedHeight(1);
    separador->setFrameStyle(QFrame::NoFrame);
    separador->setStyleSheet(QStringLiteral("background-color: black;"));
    separador->SetTag(-999);
    conteudo->addLayout(campos);
    conteudo->addWidget(separador);
    auto *linhas = static_cast<QVBoxLayout *>(Pnl_Geral->layout());
    linhas->insertWidget(linhas->count() - 1, linha);
    TPN_Interface::SetupInterface(linha);
}

void TfOtr_ManipulaLayoutRemovidos::ExibirClick(TPNButton *pBotao)
{
    setUpdatesEnabled(false);
    const int indice = pBotao->toolTip().toInt();
    if (Exibir && indice >= 0 && indice < FListaComponentes.size() && FListaComponentes.at(indice))
        Exibir(FListaComponentes.at(indice).data());
    pBotao->parentWidget()->hide();
    setUpdatesEnabled(true);
}

void TfOtr_ManipulaLayoutRemovidos::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
}
