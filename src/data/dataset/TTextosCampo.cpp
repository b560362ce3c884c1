#include "data/dataset/TTextosCampo.h"

#include "data/dataset/TField.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace TTextosCampo {

namespace {

// The stored code of pCampo as a position in the list; none for a null that shows nothing.
std::optional<qsizetype> Posicao(const TField &pCampo, const TRegras &pRegras)
{
    if (pCampo.IsNull()) {
        if (pRegras.Nulo == TNulo::MostraNada)
            return std::nullopt;
        return 0 - pRegras.Deslocamento;
    }
    if (pRegras.Armazenamento == TArmazenamento::SimNao) {
        const QString valor = pCampo.AsString();
        return valor == u"S"_s ? 0 : valor == u"N"_s ? 1 : -1;
    }
    return qsizetype(pCampo.AsInteger()) - pRegras.Deslocamento;
}

void GuardarPosicao(TField &pCampo, qsizetype pPosicao, const TRegras &pRegras)
{
    if (pRegras.Armazenamento == TArmazenamento::SimNao)
        pCampo.SetAsString(pPosicao == 0 ? u"S"_s : u"N"_s);
    else
        pCampo.SetAsInteger(int(pPosicao) + pRegras.Deslocamento);
}

void GuardarDesconhecido(TField &pCampo, const TRegras &pRegras)
{
    if (pRegras.Desconhecido == TDesconhecido::GuardaMenosUm
        && pRegras.Armazenamento == TArmazenamento::Posicao)
        pCampo.SetAsInteger(-1);
}

bool EmBranco(const QString &pTexto, TEmBranco pRegra)
{
    return pRegra == TEmBranco::LimpaTambemEspacos ? pTexto.trimmed().isEmpty() : pTexto.isEmpty();
}

// True when the blank pTexto was handled by its own rule.
bool GuardarEmBranco(TField &pCampo, const TRegras &pRegras)
{
    switch (pRegras.EmBranco) {
    case TEmBranco::ComoOutroTexto:
        return false;
    case TEmBranco::ComoOutroTextoSePreenchido:
        return pCampo.IsNull();
    case TEmBranco::LimpaSePreenchido:
        if (!pCampo.IsNull())
            pCampo.Clear();
        return true;
    case TEmBranco::Limpa:
    case TEmBranco::LimpaTambemEspacos:
        pCampo.Clear();
        return true;
    }
    return false;
}

} // namespace

const QStringList &TextosSimNao()
{
    static const QStringList textos { u"Sim"_s, u"Não"_s };
    return textos;
}

QString Texto(const QStringList &pTextos, const TField &pCampo, const TRegras &pRegras)
{
    const std::optional<qsizetype> posicao = Posicao(pCampo, pRegras);
    if (!posicao)
        return QString();
    if (*posicao >= 0 && *posicao < pTextos.size())
        return pTextos.at(*posicao);
    if (pRegras.ForaDaLista == TForaDaLista::MostraNada || pCampo.IsNull())
        return QString();
    return pRegras.Armazenamento == TArmazenamento::SimNao ? pCampo.AsString()
                                                           : QString::number(pCampo.AsInteger());
}

void Guardar(const QStringList &pTextos, TField &pCampo, const QString &pTexto, const TRegras &pRegras)
{
    if (EmBranco(pTexto, pRegras.EmBranco) && GuardarEmBranco(pCampo, pRegras))
        return;
    const qsizetype posicao = pTextos.indexOf(pTexto);
    if (posicao >= 0)
        GuardarPosicao(pCampo, posicao, pRegras);
    else
        GuardarDesconhecido(pCampo, pRegras);
}

void Ligar(TField &pCampo, const QStringList &pTextos, const TRegras &pRegras)
{
    Mostrar(pCampo, pTextos, pRegras);
    pCampo.OnSetText = [pTextos, pRegras](TField *Sender, const QString &pTexto) {
        Guardar(pTextos, *Sender, pTexto, pRegras);
    };
}

void Mostrar(TField &pCampo, const QStringList &pTextos, const TRegras &pRegras)
{
    pCampo.OnGetText = [pTextos, pRegras](TField *Sender, QString &pTexto, bool) {
        pTexto = Texto(pTextos, *Sender, pRegras);
    };
}

} // namespace TTextosCampo
