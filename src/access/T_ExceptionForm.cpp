#include "access/T_ExceptionForm.h"

#include "access/TPN_Mensagem.h"
#include "access/TPN_TraducaoErro.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <memory>
#include <typeinfo>

namespace {

constexpr int kCorValidacao = 12639424;
constexpr int kCorErroInterno = 12233726;
constexpr int kCorRecursoNaoDisponivel = 11074043;
constexpr int kCorNaoIdentificada = 12632256;

int CorClassica(TClasseExcecao pClasse)
{
    switch (pClasse) {
    case TClasseExcecao::Validacao:
        return kCorValidacao;
    case TClasseExcecao::ErroInterno:
        return kCorErroInterno;
    case TClasseExcecao::RecursoNaoDisponivel:
        return kCorRecursoNaoDisponivel;
    case TClasseExcecao::NaoIdentificada:
        break;
    }
    return kCorNaoIdentificada;
}

bool Igual(const QString &pTexto, const char *pOutro)
{
    return pTexto.compare(QLatin1String(pOutro), Qt::CaseInsensitive) == 0;
}

} // namespace

QString TextoDataInvalida(const QString &pMensagem)
{
    const bool noFim
        = pMensagem.size() == 15 + 19 && pMensagem.mid(15) == QLatin1String("is not a valid date");
    return noFim ? QStringLiteral("Data Inválida!") : pMensagem;
}

QString NormalizarQuebras(const QString &pTexto)
{
    QString texto = pTexto;
    texto.remove(QLatin1Char('\n'));
    return texto.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
}

TClasseExcecao ClasseExcecao(const std::exception &E, bool pTravaVendaComoValidacao)
{
    if (EhValidacao(E)
        || (pTravaVendaComoValidacao && dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&E)))
        return TClasseExcecao::Validacao;
    if (dynamic_cast<const TExceptionErroInterno *>(&E))
        return TClasseExcecao::ErroInterno;
    if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E))
        return TClasseExcecao::RecursoNaoDisponivel;
    return TClasseExcecao::NaoIdentificada;
}

QString TituloExcecao(TClasseExcecao pClasse)
{
    switch (pClasse) {
    case TClasseExcecao::Validacao:
        return QStringLiteral("Validação");
    case TClasseExcecao::ErroInterno:
    case TClasseExcecao::RecursoNaoDisponivel:
        return QStringLiteral("Erro Interno:");
    case TClasseExcecao::NaoIdentificada:
        break;
    }
    return QStringLiteral("Erro não identificado:");
}

QString SubtituloExcecao(TClasseExcecao pClasse, const std::exception &E)
{
    switch (pClasse) {
    case TClasseExcecao::Validacao:
        return QStringLiteral("Ocorreu um erro de validação");
    case TClasseExcecao::ErroInterno:
        return QStringLiteral("Informe a Norvia Sistemas");
    case TClasseExcecao::RecursoNaoDisponivel:
        return QStringLiteral("Informe a Norvia Sistemas - Recurso não disponivel!");
    case TClasseExcecao::NaoIdentificada:
        break;
    }
    return QStringLiteral("Ocorreu o seguinte erro: ") + ExceptionClassName(E);
}

TExcecaoExibida ExcecaoExibida(const std::exception &E, bool pTravaVendaComoValidacao)
{
    const TClasseExcecao classe = ClasseExcecao(E, pTravaVendaComoValidacao);
    if (classe == TClasseExcecao::NaoIdentificada)
        if (std::optional<QString> traduzida = TPN_TraducaoErro::Traduzir(E))
            return { TClasseExcecao::Validacao, *traduzida };
    return { classe, ExceptionMessage(E) };
}

void InstalarTraducaoDasCausas()
{
    InstalarTraducaoDaCausa([](const std::exception &E) -> std::optional<QString> {
        if (ClasseExcecao(E, true) != TClasseExcecao::NaoIdentificada)
            return std::nullopt;
        std::optional<QString> frase = TPN_TraducaoErro::Traduzir(E);
        // The message that wraps the cause shows only the sentence, and is often a validation,
        // which is never logged: the cause's class and its own words go to the log here.
        if (frase) {
            try {
                TPN_Mensagem::SalvarSeNaoValidacao(nullptr, E);
            } catch (const std::exception &) {
                // A log that cannot be written must not replace the message being worded.
            }
        }
        return frase;
    });
}

T_ExceptionForm::T_ExceptionForm(QWidget *AOwner)
    : TPNForm(AOwner)
    , FLbl_Subtitulo(Criar<TPNLabel>(QStringLiteral("Lbl_Subtitulo")))
    , FMm_Mensagem(Criar<TPNMemo>(QStringLiteral("Mm_Mensagem")))
    , FBtn_Fechar(Criar<TPNButton>(QStringLiteral("Btn_Fechar")))
    , FBtn_CorrecaoAut(Criar<TPNButton>(QStringLiteral("Btn_CorrecaoAut")))
{
    setObjectName(QStringLiteral("fExceptionForm"));
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetCaption(QStringLiteral("Form1"));
    SetBorderStyle(TFormBorderStyle::bsSizeToolWin);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    OnKeyDown = &TPN_Mensagem::OnKeyDown;
    resize(510, 287);
    FLbl_Subtitulo->setGeometry(3, 3, 500, 13);
    FLbl_Subtitulo->SetTag(14);
    // The memo ends above the buttons, and a long line wraps to the memo's width rather than
    // hiding behind a horizontal scroll bar.
    FMm_Mensagem->setGeometry(3, 30, 500, 175);
    FMm_Mensagem->setReadOnly(true);
    FMm_Mensagem->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FMm_Mensagem->SetTag(77);
    FBtn_Fechar->setGeometry(200, 208, 120, 40);
    FBtn_Fechar->setText(QStringLiteral("&Fechar"));
    SetTabStop(FBtn_Fechar, false);
    FBtn_Fechar->OnClick = [this](QObject *) { SetModalResult(mrOk); };
    FBtn_CorrecaoAut->setGeometry(325, 208, 150, 40);
    FBtn_CorrecaoAut->setText(QStringLiteral("Correção Automática"));
    SetTabStop(FBtn_CorrecaoAut, false);
    FBtn_CorrecaoAut->hide();
    FBtn_CorrecaoAut->OnClick = [this](QObject *) {
        if (FBtn_CorrecaoAut->isHidden())
            return;
        T_ExceptionCorrecaoAut::CorrecaoClick(FTipoException, FMetaData);
        SetModalResult(mrOk);
    };
}

void T_ExceptionForm::SetException(const std::exception &E)
{
    OferecerCorrecao(E);
    const QString mensagem = ExceptionMessage(E);
    TExcecaoExibida exibida { ClasseExcecao(E, true), mensagem };
    if (Igual(mensagem, "Invalid Date"))
        exibida.Texto = QStringLiteral("Data Inválida!");
    else if (Igual(mensagem, "Could not convert variant of type (UnicodeString) into type (Integer)"))
        exibida = { TClasseExcecao::Validacao,
            QStringLiteral("Não é permitido letras ou caracteres especiais nesse campo, por favor digite um "
                           "valor válido!") };
    else
        exibida = ExcecaoExibida(E, true);
    PintarMensagem(CorClassica(exibida.Classe));
    Exibir(TituloExcecao(exibida.Classe), SubtituloExcecao(exibida.Classe, E), exibida.Texto);
}

void T_ExceptionForm::OferecerCorrecao(const std::exception &E)
{
    const bool correcao
        = T_ExceptionCorrecaoAut::verificaCorrecaoAut(ExceptionMessage(E), FTipoException, FMetaData);
    FBtn_CorrecaoAut->setVisible(correcao);
    if (!correcao)
        return;
    FBtn_Fechar->move(110, FBtn_Fechar->y());
    FBtn_CorrecaoAut->move(FBtn_Fechar->x() + FBtn_Fechar->width() + 5, FBtn_CorrecaoAut->y());
}

void T_ExceptionForm::SetAviso(const QString &pAviso)
{
    Exibir(QStringLiteral("Aviso"), QString(), pAviso);
}

void T_ExceptionForm::SetParentForm(QWidget *pParent)
{
    setParent(pParent, Qt::Widget);
}

void T_ExceptionForm::Exibir(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto)
{
    FTitulo = pTitulo;
    FMensagem = NormalizarQuebras(pTexto);
    SetCaption(pTitulo);
    FLbl_Subtitulo->setText(pSubtitulo);
    FMm_Mensagem->setPlainText(QString(FMensagem).remove(QLatin1Char('\r')));
    TPN_Mensagem::ExibirModal(*this);
}

void T_ExceptionForm::PintarMensagem(int pCor)
{
    FCorMensagem = pCor;
    QPalette paleta = FMm_Mensagem->palette();
    paleta.setColor(QPalette::Base, ColorToQColor(pCor));
    FMm_Mensagem->setPalette(paleta);
}

QString T_ExceptionForm::Titulo() const
{
    return FTitulo;
}

QString T_ExceptionForm::Texto() const
{
    return FLbl_Subtitulo->text();
}

QString T_ExceptionForm::Mensagem() const
{
    return FMensagem;
}
