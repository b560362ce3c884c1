#include "access/T_ExceptionForm.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "platform/widgets/TPNControles.h"

#include <QVBoxLayout>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

struct TClassificacao {
    QString Titulo;
    QString Texto;
};

TClassificacao Classificar(const std::exception &E)
{
    if (dynamic_cast<const TExceptionValidacao *>(&E)
        || dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&E))
        return { QStringLiteral("Validação"), QStringLiteral("Ocorreu um erro de validação") };
    if (dynamic_cast<const TExceptionErroInterno *>(&E))
        return { QStringLiteral("Erro Interno:"), QStringLiteral("Informe a Norvia Sistemas") };
    if (dynamic_cast<const TExceptionRecursoNaoDisponivel *>(&E))
        return { QStringLiteral("Erro Interno:"),
            QStringLiteral("Informe a Norvia Sistemas - Recurso não disponivel!") };
    return { QStringLiteral("Erro não identificado:"),
        QStringLiteral("Ocorreu o seguinte erro: ") + ExceptionClassName(E) };
}

QString MensagemExibida(const std::exception &E)
{
    const QString mensagem = ExceptionMessage(E);
    if (mensagem == QLatin1String("Invalid Date"))
        return QStringLiteral("Data Inválida!");
    if (mensagem == QLatin1String("Could not convert variant of type (UnicodeString) into type (Integer)"))
        return QStringLiteral(
            "Não é permitido letras ou caracteres especiais nesse campo, por favor digite um "
            "valor válido!");
    return mensagem;
}

} // namespace

QString ExceptionClassName(const std::exception &E)
{
    if (const auto *excecao = dynamic_cast<const Exception *>(&E))
        return QString::fromLatin1(excecao->ClassName());
    int estado = 0;
    std::unique_ptr<char, void (*)(void *)> nome(
        abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &estado), std::free);
    return QString::fromLatin1(estado == 0 && nome ? nome.get() : typeid(E).name());
}

QString ExceptionMessage(const std::exception &E)
{
    if (const auto *excecao = dynamic_cast<const Exception *>(&E))
        return excecao->Message();
    return QString::fromUtf8(E.what());
}

T_ExceptionForm::T_ExceptionForm(QWidget *AOwner)
    : TPNForm(AOwner)
    , FTitulo(Criar<TPNLabel>(QStringLiteral("Lbl_Titulo")))
    , FTexto(Criar<TPNLabel>(QStringLiteral("Lbl_Texto")))
    , FMensagem(Criar<TPNLabel>(QStringLiteral("Lbl_Mensagem")))
    , FOk(Criar<TPNButton>(QStringLiteral("Btn_Ok")))
{
    setObjectName(QStringLiteral("fExceptionForm"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    QFont negrito = FTitulo->font();
    negrito.setBold(true);
    FTitulo->setFont(negrito);
    FMensagem->setWordWrap(true);
    FOk->setText(QStringLiteral("OK"));
    FOk->OnClick = [this](QObject *) { SetModalResult(mrOk); };
    auto *leiaute = new QVBoxLayout(this);
    for (QWidget *controle : { static_cast<QWidget *>(FTitulo), static_cast<QWidget *>(FTexto),
             static_cast<QWidget *>(FMensagem), static_cast<QWidget *>(FOk) })
        leiaute->addWidget(controle);
}

void T_ExceptionForm::SetException(const std::exception &E)
{
    const TClassificacao classificacao = Classificar(E);
    SetCaption(classificacao.Titulo);
    FTitulo->setText(classificacao.Titulo);
    FTexto->setText(classificacao.Texto);
    FMensagem->setText(MensagemExibida(E));
    TPN_Mensagem::ExibirModal(*this);
}

QString T_ExceptionForm::Titulo() const
{
    return FTitulo->text();
}

QString T_ExceptionForm::Texto() const
{
    return FTexto->text();
}

QString T_ExceptionForm::Mensagem() const
{
    return FMensagem->text();
}
