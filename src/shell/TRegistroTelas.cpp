#include "shell/TRegistroTelas.h"

#include "core/TExceptions.h"

#include <QHash>

namespace {

struct TTela {
    TRegistroTelas::TAbrir Abrir;
    TRegistroTelas::TInstancia Instancia;
    bool RegisterForm = false;
    TRegistroTelas::TCriar Criar;
};

QHash<QString, TTela> &Registro()
{
    static QHash<QString, TTela> telas;
    return telas;
}

} // namespace

void TRegistroTelas::Registrar(
    const QString &pFormClass, TAbrir pAbrir, TInstancia pInstancia, bool pRegisterForm, TCriar pCriar)
{
    Registro().insert(pFormClass, { std::move(pAbrir), std::move(pInstancia), pRegisterForm, std::move(pCriar) });
}

bool TRegistroTelas::RegisterForm(const QString &pFormClass)
{
    const auto tela = Registro().constFind(pFormClass);
    return tela != Registro().cend() && tela->RegisterForm;
}

void TRegistroTelas::Remover(const QString &pFormClass)
{
    Registro().remove(pFormClass);
}

bool TRegistroTelas::Registrada(const QString &pFormClass)
{
    return Registro().contains(pFormClass);
}

QStringList TRegistroTelas::Telas()
{
    QStringList nomes = Registro().keys();
    nomes.sort();
    return nomes;
}

TPNForm *TRegistroTelas::Abrir(const QString &pFormClass, Qt::WindowState pEstado)
{
    const auto tela = Registro().constFind(pFormClass);
    if (tela == Registro().cend())
        throw TExceptionRecursoNaoDisponivel(TextoNaoDisponivel(pFormClass));
    return tela->Abrir(pEstado);
}

TPNForm *TRegistroTelas::Instancia(const QString &pFormClass)
{
    const auto tela = Registro().constFind(pFormClass);
    return tela == Registro().cend() ? nullptr : tela->Instancia();
}

TPNForm *TRegistroTelas::NovaInstancia(const QString &pFormClass)
{
    const auto tela = Registro().constFind(pFormClass);
    return tela == Registro().cend() || !tela->Criar ? nullptr : tela->Criar();
}

QString TRegistroTelas::TextoNaoDisponivel(const QString &pCaption)
{
    return QStringLiteral("A tela \"%1\" ainda não está disponível nesta versão do Caldrix.").arg(pCaption);
}
