#include "support/setup/TTextosSuporte.h"

#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

namespace TTextosSuporte {

const QStringList &Graus()
{
    static const QStringList textos { u"Administrador"_s, u"Grau 1"_s, u"Grau 2"_s, u"Grau 3"_s, u"Grau 4"_s,
        u"Grau 5"_s, u"Grau 6"_s };
    return textos;
}

const QStringList &Status()
{
    static const QStringList textos { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

const QStringList &SimNao()
{
    static const QStringList textos { u"Sim"_s, u"Não"_s };
    return textos;
}

const QStringList &ListaEspera()
{
    static const QStringList textos { u"Fila"_s, u"Pontuação"_s };
    return textos;
}

void Ligar(TField &pCampo, const QStringList &pTextos)
{
    pCampo.OnGetText = [pTextos](TField *Sender, QString &pText, bool) {
        if (Sender->IsNull())
            return;
        const int valor = Sender->AsInteger();
        pText = valor >= 0 && valor < pTextos.size() ? pTextos.at(valor) : QString::number(valor);
    };
    pCampo.OnSetText = [pTextos](TField *Sender, const QString &pText) {
        const qsizetype posicao = pTextos.indexOf(pText);
        if (posicao >= 0)
            Sender->SetAsInteger(int(posicao));
    };
}

} // namespace TTextosSuporte
