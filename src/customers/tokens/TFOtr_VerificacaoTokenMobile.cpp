#include "customers/tokens/TFOtr_VerificacaoTokenMobile.h"

#include "customers/tokens/TOtr_VerificacaoTokenMobile.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGridLayout>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const char *const kMarca = "Marca";
constexpr int kTamanhoMarca = 16;
constexpr int kDicaMs = 1000;

const std::array<QString, TFOtr_VerificacaoTokenMobile::kVerificacoes> kTitulos {
    u"Cliente Ativo"_s,
    u"Cliente Não Negativado"_s,
    u"Cliente com replicação"_s,
    u"Serviço Mobile Cadastrado"_s,
    u"Usuário de Serviço Cadastrado e Ativo"_s,
    u"Servidor em execução"_s,
    u"Existe Arquivo de Integração Rápida"_s,
};

QPixmap Desenho(TFOtr_VerificacaoTokenMobile::TMarca pMarca)
{
    switch (pMarca) {
    case TFOtr_VerificacaoTokenMobile::MarcaPassou:
        return TPNIcones::Icone(TPNIcone::Confirmar, QColor(0, 128, 0), kTamanhoMarca).pixmap(kTamanhoMarca);
    case TFOtr_VerificacaoTokenMobile::MarcaFalhou:
        return TPNIcones::Icone(TPNIcone::Erro, QColor(255, 0, 0), kTamanhoMarca).pixmap(kTamanhoMarca);
    case TFOtr_VerificacaoTokenMobile::MarcaNaoVerificada:
        break;
    }
    return TPNIcones::Icone(TPNIcone::Relogio, Qt::gray, kTamanhoMarca).pixmap(kTamanhoMarca);
}

} // namespace

TFOtr_VerificacaoTokenMobile::TFOtr_VerificacaoTokenMobile(QWidget *pOwner)
    : TModal(pOwner)
{
    setObjectName(u"FOtr_VerificacaoTokenMobile"_s);
    SetCaption(u"Verificação do Token Mobile - [ESC] Para Sair"_s);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    FVerificacaoToken = new TOtr_VerificacaoTokenMobile(this);
    Montar();
    OnKeyDown = [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, true);
    };
    OnShow = [this](QObject *) {
        TPN_Interface::SetupInterface(this);
        ExecutarProtegido(this, [this] { Verificar(); });
    };
    SetModalResult(mrCancel);
}

void TFOtr_VerificacaoTokenMobile::Montar()
{
    auto *grade = new QGridLayout;
    for (int i = 0; i < kVerificacoes; ++i) {
        FMarcas[size_t(i)] = Criar<TPNImage>(u"Img_Verificacao%1"_s.arg(i + 1));
        FMarcas[size_t(i)]->setFixedSize(kTamanhoMarca + 4, kTamanhoMarca + 4);
        auto *titulo = Criar<TPNLabel>(u"Lbl_Verificacao%1"_s.arg(i + 1));
        titulo->setText(kTitulos[size_t(i)]);
        grade->addWidget(FMarcas[size_t(i)], i, 0);
        grade->addWidget(titulo, i, 1);
    }
    Lbl_Erro = Criar<TPNLabel>(u"Lbl_Erro"_s);
    Lbl_Erro->setWordWrap(true);
    Lbl_Erro->setStyleSheet(u"color: rgb(255, 0, 0)"_s);
    Lbl_ArquivoNaoLocalizado = Criar<TPNLabel>(u"Lbl_ArquivoNaoLocalizado"_s);
    Lbl_ArquivoNaoLocalizado->setText(u"Arquivo não localizado. Verificar o Log em:"_s);
    Lbl_EnderecoLog = Criar<TPNLabel>(u"Lbl_EnderecoLog"_s);
    Lbl_EnderecoLog->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Img_Copiar = Criar<TPNImage>(u"Img_Copiar"_s);
    Img_Copiar->setPixmap(TPNIcones::Icone(TPNIcone::Copiar, Qt::black, kTamanhoMarca).pixmap(kTamanhoMarca));
    Img_Copiar->setCursor(Qt::PointingHandCursor);
    Img_Copiar->OnClick = [this](QObject *) { CopiarEndereco(); };
    auto *log = new QHBoxLayout;
    log->addWidget(Lbl_EnderecoLog, 1);
    log->addWidget(Img_Copiar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(Lbl_Erro);
    layout->addWidget(Lbl_ArquivoNaoLocalizado);
    layout->addLayout(log);
    layout->addStretch(1);
    resize(460, 300);
    for (int i = 1; i <= kVerificacoes; ++i)
        FMarcas[size_t(i - 1)]->setProperty(kMarca, int(MarcaNaoVerificada));
    MostrarLog(false);
}

TFOtr_VerificacaoTokenMobile::TMarca TFOtr_VerificacaoTokenMobile::Marca(int pOrdem) const
{
    return TMarca(FMarcas[size_t(pOrdem - 1)]->property(kMarca).toInt());
}

void TFOtr_VerificacaoTokenMobile::Marcar(int pOrdem, bool pPassou)
{
    const TMarca marca = pPassou ? MarcaPassou : MarcaFalhou;
    FMarcas[size_t(pOrdem - 1)]->setProperty(kMarca, int(marca));
    FMarcas[size_t(pOrdem - 1)]->setPixmap(Desenho(marca));
}

void TFOtr_VerificacaoTokenMobile::MostrarLog(bool pMostrar)
{
    for (QWidget *controle :
        std::initializer_list<QWidget *> { Lbl_ArquivoNaoLocalizado, Lbl_EnderecoLog, Img_Copiar })
        controle->setVisible(pMostrar);
}

// Every mark starts as not checked, so that a check that could not answer never shows a pass.
void TFOtr_VerificacaoTokenMobile::Verificar()
{
    for (int i = 1; i <= kVerificacoes; ++i) {
        FMarcas[size_t(i - 1)]->setProperty(kMarca, int(MarcaNaoVerificada));
        FMarcas[size_t(i - 1)]->setPixmap(Desenho(MarcaNaoVerificada));
    }
    Lbl_Erro->clear();
    Lbl_Erro->setVisible(false);
    MostrarLog(false);
    TOtr_VerificacaoTokenMobile &verificacao = *FVerificacaoToken;
    Marcar(1, verificacao.ClienteAtivo(CadastroID));
    Marcar(2, !verificacao.ClienteNegativado(CadastroID));
    Marcar(3, verificacao.ClienteComReplicacao(CadastroID));
    Marcar(4, verificacao.ClientePossuiServicoMobile(CadastroID));
    Marcar(5, verificacao.ClientePossuiUsuarioServicoAtivo(CadastroID));
    QStringList erros;
    Marcar(6, verificacao.ServidorFuncionandoCorretamente(CadastroID, ServidorIP, ServidorPorta));
    if (!verificacao.Erro().isEmpty())
        erros << kTitulos[5] + u": "_s + verificacao.Erro();
    const bool arquivo = verificacao.ExisteArquivoIntegracaoRapida(CadastroID);
    Marcar(7, arquivo);
    if (!verificacao.Erro().isEmpty())
        erros << kTitulos[6] + u": "_s + verificacao.Erro();
    if (!erros.isEmpty()) {
        Lbl_Erro->setText(erros.join(u'\n'));
        Lbl_Erro->setVisible(true);
    }
    if (!arquivo && verificacao.VerificarLog()) {
        Lbl_EnderecoLog->setText(
            TOtr_VerificacaoTokenMobile::EnderecoLog(QDateTime::currentDateTime().addDays(-1).date()));
        MostrarLog(true);
    }
}

void TFOtr_VerificacaoTokenMobile::CopiarEndereco()
{
    QApplication::clipboard()->setText(Lbl_EnderecoLog->text());
    QToolTip::showText(Img_Copiar->mapToGlobal(Img_Copiar->rect().center()), u"Copiado!"_s, Img_Copiar,
        Img_Copiar->rect(), kDicaMs);
}
