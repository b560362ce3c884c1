#include "services/TfOtr_AlertWindow.h"

#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "data/TPN_Imagem.h"
#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNMainForm.h"
#include "services/TAlertTipo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLarguraImagem = 700;

QList<QPointer<TfOtr_AlertWindow>> &Abertas()
{
    static QList<QPointer<TfOtr_AlertWindow>> janelas;
    return janelas;
}

// The image formats a notice may carry, by the extension it names and the format its bytes
// decode as.
QString FormatoPermitido(const QString &pExtensao)
{
    static const QHash<QString, QString> formatos { { u"png"_s, u"png"_s }, { u"jpg"_s, u"jpeg"_s },
        { u"jpeg"_s, u"jpeg"_s }, { u"gif"_s, u"gif"_s }, { u"bmp"_s, u"bmp"_s } };
    return formatos.value(pExtensao.toLower());
}

QString ExtensaoDe(const QString &pImagem64)
{
    const qsizetype barra = pImagem64.indexOf(u'/');
    const qsizetype pontoVirgula = pImagem64.indexOf(u';');
    if (barra >= 0 && pontoVirgula > barra)
        return pImagem64.mid(barra + 1, pontoVirgula - barra - 1);
    return TPN_Imagem::GetExtensionFromBase64(pImagem64);
}

QString ConteudoDe(const QString &pImagem64)
{
    const qsizetype virgula = pImagem64.indexOf(u',');
    return virgula >= 0 ? pImagem64.mid(virgula + 1) : pImagem64;
}

[[noreturn]] void ImagemInvalida()
{
    throw TExceptionValidacao(u"A imagem do alerta não é uma imagem válida (png, jpg, gif ou bmp)."_s);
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
    static QTemporaryDir pasta(QDir::tempPath() + u"/caldrix-alertas-XXXXXX"_s);
    return pasta.path();
}

void TfOtr_AlertWindow::CarregarImagem(const QString &pImagem64)
{
    const QString extensao = ExtensaoDe(pImagem64).trimmed().toLower();
    const QString formato = FormatoPermitido(extensao);
    if (formato.isEmpty())
        ImagemInvalida();
    const auto bytes = QByteArray::fromBase64Encoding(
        ConteudoDe(pImagem64).trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        ImagemInvalida();
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader leitor(&buffer);
    if (leitor.format() != formato.toLatin1())
        ImagemInvalida();
    QImage imagem = leitor.read();
    if (imagem.isNull())
        ImagemInvalida();
    const QString caminho = PastaImagens() + u"/AlertaImagem."_s + extensao;
    QFile::remove(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(*bytes) != bytes.decoded.size())
        throw Exception(u"Não foi possível gravar a imagem do alerta."_s);
    arquivo.close();
    FFile = caminho;
    FExtensao = extensao;
    if (imagem.width() > kLarguraImagem)
        imagem = imagem.scaledToWidth(kLarguraImagem, Qt::SmoothTransformation);
    Img_Imagem->setPixmap(QPixmap::fromImage(imagem));
    Lbl_Mensagem->clear();
    Lbl_Mensagem->hide();
    Img_Imagem->show();
    resize(700, 600);
}

void TfOtr_AlertWindow::AbrirImagem()
{
    if (!FFile.isEmpty() && QFile::exists(FFile))
        QDesktopServices::openUrl(QUrl::fromLocalFile(FFile));
}

void TfOtr_AlertWindow::Btn_FecharClick()
{
    if (!FExtensao.isEmpty()) {
        const QString caminho = PastaImagens() + u"/AlertaImagem."_s + FExtensao;
        if (QFile::exists(caminho))
            QFile::remove(caminho);
    }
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
