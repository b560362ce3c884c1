#include "services/TfOtr_AlertWindow.h"

#include "core/TColorTypes.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"
#include "services/TAlertTipo.h"
#include "services/TAlertaImagem.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLarguraImagem = 700;

QList<QPointer<TfOtr_AlertWindow>> &Abertas()
{
    static QList<QPointer<TfOtr_AlertWindow>> janelas;
    return janelas;
}

} // namespace

TfOtr_AlertWindow::TfOtr_AlertWindow(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_AlertWindow"_s);
    SetCaption(u"Notificação"_s);
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetBorderIcons(0);
    SetKeyPreview(true);
    SetPosition(TPosition::poMainFormCenter);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowOpacity(250.0 / 255.0);
    resize(534, 222);
    QFont fonte(u"Segoe UI"_s);
    setFont(fonte);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    Lbl_Titulo = new TPNLabel(this);
    Lbl_Titulo->setObjectName(u"Lbl_Titulo"_s);
    Lbl_Titulo->setAlignment(Qt::AlignCenter);
    Lbl_Titulo->setWordWrap(true);
    Lbl_Titulo->setMinimumHeight(26);
    QFont titulo(u"Segoe UI"_s);
    titulo.setPixelSize(17);
    titulo.setBold(true);
    Lbl_Titulo->setFont(titulo);
    ScrollBox = new TPNScrollBox(this);
    ScrollBox->setObjectName(u"ScrollBox"_s);
    ScrollBox->setWidgetResizable(true);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    auto *conteudo = new QWidget(ScrollBox);
    auto *colunaConteudo = new QVBoxLayout(conteudo);
    Lbl_Mensagem = new TPNLabel(conteudo);
    Lbl_Mensagem->setObjectName(u"Lbl_Mensagem"_s);
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Img_Imagem = new TPNImage(conteudo);
    Img_Imagem->setObjectName(u"Img_Imagem"_s);
    Img_Imagem->setAlignment(Qt::AlignCenter);
    Img_Imagem->hide();
    colunaConteudo->addWidget(Lbl_Mensagem);
    colunaConteudo->addWidget(Img_Imagem, 1);
    ScrollBox->setWidget(conteudo);
    auto *rodape = new QWidget(this);
    rodape->setObjectName(u"Pnl_Bottom"_s);
    rodape->setFixedHeight(31);
    auto *linha = new QHBoxLayout(rodape);
    linha->setContentsMargins(3, 3, 3, 3);
    linha->addStretch(1);
    Btn_Fechar = new TPNButton(rodape);
    Btn_Fechar->setObjectName(u"Btn_Fechar"_s);
    Btn_Fechar->setText(u"Fechar"_s);
    Btn_Fechar->setFixedSize(90, 25);
    linha->addWidget(Btn_Fechar);
    coluna->addWidget(Lbl_Titulo);
    coluna->addWidget(ScrollBox, 1);
    coluna->addWidget(rodape);
    const QColor cor = ColorToQColor(CoresSistema().CorNotificacao);
    const QColor botao = ColorToQColor(TPN_Geral::ClareiaCor(CoresSistema().CorNotificacao, 20));
    setStyleSheet(
        u"TfOtr_AlertWindow, QScrollArea, QScrollArea > QWidget > QWidget { background: %1; color: white; }"
        "QLabel { color: white; } QPushButton { background: %2; color: white; font: bold; }"_s.arg(
            cor.name(), botao.name()));
    connect(Btn_Fechar, &QPushButton::clicked, this, &TfOtr_AlertWindow::Btn_FecharClick);
    Img_Imagem->OnDblClick = [this](QObject *) { AbrirImagem(); };
}

TfOtr_AlertWindow::~TfOtr_AlertWindow() = default;

QString TfOtr_AlertWindow::PastaImagens()
{
    return TAlertaImagem::PastaImagens();
}

void TfOtr_AlertWindow::CarregarImagem(const QString &pImagem64)
{
    TAlertaImagem imagem = TAlertaImagem::Gravar(pImagem64);
    FFile = imagem.Arquivo;
    FExtensao = imagem.Extensao;
    if (imagem.Imagem.width() > kLarguraImagem)
        imagem.Imagem = imagem.Imagem.scaledToWidth(kLarguraImagem, Qt::SmoothTransformation);
    Img_Imagem->setPixmap(QPixmap::fromImage(imagem.Imagem));
    Lbl_Mensagem->clear();
    Lbl_Mensagem->hide();
    Img_Imagem->show();
    resize(700, 600);
}

void TfOtr_AlertWindow::AbrirImagem()
{
    TAlertaImagem::Abrir(FFile);
}

void TfOtr_AlertWindow::Btn_FecharClick()
{
    TAlertaImagem::Apagar(FExtensao);
    Close();
}

namespace {

TfOtr_AlertWindow *NovaJanela(int pTipo, const QString &pTitulo)
{
    auto *janela = new TfOtr_AlertWindow();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, janela, &QObject::deleteLater);
    const bool tipoValido = pTipo >= 0 && pTipo < kAlertTipoCount;
    janela->Lbl_Titulo->setText(pTitulo.isEmpty() && tipoValido ? AlertTipoInfo()[pTipo].Titulo : pTitulo);
    Abertas().removeAll(nullptr);
    Abertas().append(janela);
    return janela;
}

void Centralizar(TfOtr_AlertWindow *pJanela)
{
    if (QWidget *principal = TPNMainForm::MainForm())
        pJanela->move(principal->geometry().center() - pJanela->rect().center());
}

} // namespace

TfOtr_AlertWindow *T_AlertWindow::Execute(int pTipo, const QString &pTitulo, const QString &pMensagem)
{
    TfOtr_AlertWindow *janela = NovaJanela(pTipo, pTitulo);
    const bool tipoValido = pTipo >= 0 && pTipo < kAlertTipoCount;
    janela->Lbl_Mensagem->setText(
        pMensagem.isEmpty() && tipoValido ? AlertTipoInfo()[pTipo].Mensagem : pMensagem);
    Centralizar(janela);
    janela->show();
    return janela;
}

TfOtr_AlertWindow *T_AlertWindow::ExecuteImagem(int pTipo, const QString &pTitulo, const QString &pImagem64)
{
    std::unique_ptr<TfOtr_AlertWindow> janela(NovaJanela(pTipo, pTitulo));
    janela->CarregarImagem(pImagem64);
    Centralizar(janela.get());
    janela->show();
    return janela.release();
}

QList<TfOtr_AlertWindow *> T_AlertWindow::Janelas()
{
    QList<TfOtr_AlertWindow *> janelas;
    for (const auto &janela : Abertas())
        if (janela)
            janelas << janela.data();
    return janelas;
}
